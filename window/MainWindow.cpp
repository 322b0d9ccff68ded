#include "window/MainWindow.h"

#include "app/TForm1.h"
#include "geometry/Umriss.h"
#include "platform/ImageCanvas.h"
#include "window/Accessibility.h"
#include "window/ClickableLabel.h"
#include "window/PictureView.h"
#include "window/QtPlatform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QWindow>

#include <algorithm>
#include <exception>

using namespace zackenstern;

namespace {

// The colours of the window's description, as the platform's colour numbers 0x00BBGGRR.
constexpr TColor kPanelFarbe = 0xDCFFFF;
constexpr TColor kFensterText = 0x000000;
// The raised bevel of a panel: the platform's highlight and shadow colours.
const QColor kBevelHell(255, 255, 255);
const QColor kBevelSchatten(160, 160, 160);

// The window's font is "MS Sans Serif". Where the machine lacks it, Liberation Sans stands in:
// at these pixel heights its title widths come within 2 px. The family is looked up once, which
// also spares Qt a fallback search for every size.
const QString& schriftfamilie()
{
    static const QString family = [] {
        for (const QString& candidate : {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}) {
            if (QFontDatabase::hasFamily(candidate)) {
                return candidate;
            }
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont schrift(int pixelHeight, bool bold = false)
{
    QFont font(schriftfamilie());
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void setBackground(QWidget* widget, TColor color)
{
    QPalette palette = widget->palette();
    const QColor wanted = toQColor(color);
    if (palette.color(QPalette::Window) == wanted && widget->autoFillBackground()) {
        return;
    }
    palette.setColor(QPalette::Window, wanted);
    palette.setColor(QPalette::WindowText, toQColor(kFensterText));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A label whose size follows its text: as wide as the text, 20 px high for 16 px text; its
// left edge stays where it is. Opaque in its parent's colour.
QLabel* textLabel(QWidget* parent, const char* name, QPoint at, bool bold, TColor color,
                  const QString& text = {})
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(schrift(16, bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setContentsMargins(0, 0, 0, 0);
    label->setTextFormat(Qt::PlainText);
    label->move(at);
    setBackground(label, color);
    label->setText(text);
    return label;
}

void fitToText(QLabel* label)
{
    constexpr int kHoehe16px = 20;
    const QSize size(label->fontMetrics().horizontalAdvance(label->text()), kHoehe16px);
    if (label->size() != size) {
        label->resize(size);
    }
}

ClickableLabel* clickableLabel(QWidget* parent, const char* name, QRect geometry, int pixelHeight,
                               bool bold, TColor color, const QString& text = {})
{
    auto* label = new ClickableLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(schrift(pixelHeight, bold));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    setBackground(label, color);
    label->setText(text);
    return label;
}

QFrame* panel(QWidget* parent, const char* name, QRect geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Light, kBevelHell);
    palette.setColor(QPalette::Dark, kBevelSchatten);
    frame->setPalette(palette);
    setBackground(frame, kPanelFarbe);
    return frame;
}

void applyClickable(ClickableLabel* widget, const LabelZustand& state)
{
    widget->setText(QString::fromStdString(state.Caption));
    setBackground(widget, state.Color);
    widget->setVisible(state.Visible);
}

// What the picture shows, in words, after step n.
QString bildBeschreibung(std::uint32_t n)
{
    if (n == 0) {
        return QStringLiteral("Weinroter Grund, noch ohne Figur");
    }
    if (n == 1) {
        return QStringLiteral("Cremefarbenes Dreieck auf weinrotem Grund");
    }
    const std::uint32_t gezeichnet = std::min(n, zackenstern::Umriss::kLetzterZeichenschritt);
    return QStringLiteral("Cremefarbene Schneeflocke nach Schritt %1 mit %2 Ecken auf weinrotem Grund")
        .arg(gezeichnet)
        .arg(zackenstern::Umriss::eckenNachSchritt(gezeichnet));
}

// The window's icon in the sizes a title bar and a task bar use; the launcher's larger sizes are
// installed with it. Each size is decoded at start-up, so the large ones stay out.
QIcon programmIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/zackenstern.png").arg(size), QSize(size, size));
    }
    return icon;
}

const QString kAnleitung = QStringLiteral(
    "Bei einem Gleichseitigen Dreieck werden auf die mittleren \n"
    "Drittel der Seiten wieder gleichseitige Dreiecke aufgesetzt.\n"
    "Mit den neuen Seiten der so entstandenen Figur wird \n"
    "wieder genauso verfahren.");

} // namespace

MainWindow::MainWindow(TForm1& form, const ImageCanvas& picture, QtTimer& timer1)
    : form_(form), picture_(picture)
{
    installAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zackenstern"));
    setWindowIcon(programmIcon());
    setBackground(this, clCream);
    setFont(schrift(11));

    // When the client area is smaller than the elements, scroll bars appear and the elements
    // stay where they are.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    scroll->setFocusPolicy(Qt::NoFocus);
    setBackground(scroll->viewport(), clCream);
    auto* client = new QWidget;
    client->setFixedSize(kClientContent);
    setBackground(client, clCream);
    buildElements(client);
    scroll->setWidget(client);
    setCentralWidget(scroll);
    buildMenu();

    timer1.setTickHandler([this] { handle([this] { form_.Timer1Timer(); }); });

    // The frame is known at the first expose; the window handle reports it then.
    winId();
    windowHandle()->installEventFilter(this);
    placeOnScreen();

    handle([this] { form_.FormCreate(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::buildElements(QWidget* client)
{
    // Created back to front: the panels lie in front of the picture and the labels.
    Image1 = new PictureView(picture_.image(), client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Bild der Schneeflocke"));
    Image1->setGeometry(9, 9, ImageCanvas::kSeite, ImageCanvas::kSeite);

    Label_Schritte = textLabel(client, "Label_Schritte", {525, 30}, false, clCream,
                               QStringLiteral("Schrittzahl"));
    fitToText(Label_Schritte);
    Label_Schrittzahl = textLabel(client, "Label_Schrittzahl", {525, 54}, true, clCream);

    Label_Schritt = clickableLabel(client, "Label_Schritt", {555, 420, 120, 30}, 20, false,
                                   kFarbeKlickLabel);
    connectClickable(Label_Schritt, [this] { form_.Label_SchrittClick(); });
    Label_Automatik = clickableLabel(client, "Label_Automatik", {555, 468, 120, 30}, 20, false,
                                     kFarbeKlickLabel);
    connectClickable(Label_Automatik, [this] { form_.Label_AutomatikClick(); });

    Panel_Neu = panel(client, "Panel_Neu", {519, 88, 240, 150});
    Panel_Neu->setAccessibleName(QStringLiteral("Der letzte Schritt"));
    Panel1 = panel(client, "Panel1", {519, 240, 240, 150});
    Panel1->setAccessibleName(QStringLiteral("Insgesamt"));
    struct Zeile {
        const char* titel;
        const char* text;
        const char* wert;
        std::string Wertanzeigen::*anzeige;
        QFrame* panel;
        int top;
    };
    const Zeile zeilen[] = {
        {"Label_DreieckeNeu", "neue Dreiecke", "Label_DreieckeNeuAnzahl",
         &Wertanzeigen::Label_DreieckeNeuAnzahl, Panel_Neu, 6},
        {"Label_UmfangNeu", "neuer Umfang", "Label_MeterNeu", &Wertanzeigen::Label_MeterNeu,
         Panel_Neu, 54},
        {"Label_FlaecheNeu", "neue Fläche", "Label_QMeterNeu", &Wertanzeigen::Label_QMeterNeu,
         Panel_Neu, 102},
        {"Label_DreieckeGesamt", "Dreiecke insgesamt", "Label_DreieckeGesamtAnzahl",
         &Wertanzeigen::Label_DreieckeGesamtAnzahl, Panel1, 6},
        {"Label_UmfangGesamt", "Gesamt-Umfang", "Label_MeterGesamt",
         &Wertanzeigen::Label_MeterGesamt, Panel1, 54},
        {"Label_FlaecheGesamt", "Gesamt-Fläche", "Label_QMeterGesamt",
         &Wertanzeigen::Label_QMeterGesamt, Panel1, 102},
    };
    for (std::size_t i = 0; i < werte_.size(); ++i) {
        const Zeile& z = zeilen[i];
        const QString titel = QString::fromUtf8(z.text);
        fitToText(textLabel(z.panel, z.titel, {6, z.top}, false, kPanelFarbe, titel));
        werte_[i] = {textLabel(z.panel, z.wert, {6, z.top + 18}, true, kPanelFarbe), titel, z.anzeige};
    }

    Panel_Anleitung = panel(client, "Panel_Anleitung", {30, 45, 432, 132});
    Panel_Anleitung->setAccessibleName(QStringLiteral("Anleitung"));
    Panel_Anleitung->hide();
    Memo_Anleitung = new QPlainTextEdit(Panel_Anleitung);
    Memo_Anleitung->setObjectName(QStringLiteral("Memo_Anleitung"));
    Memo_Anleitung->setGeometry(6, 6, 423, 87);
    Memo_Anleitung->setFont(schrift(16));
    Memo_Anleitung->setFrameShape(QFrame::NoFrame);
    Memo_Anleitung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo_Anleitung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo_Anleitung->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo_Anleitung->document()->setDocumentMargin(1);
    QPalette memoPalette = Memo_Anleitung->palette();
    memoPalette.setColor(QPalette::Base, toQColor(kPanelFarbe));
    memoPalette.setColor(QPalette::Text, toQColor(kFensterText));
    Memo_Anleitung->setPalette(memoPalette);
    Memo_Anleitung->setPlainText(kAnleitung);
    Memo_Anleitung->setAccessibleName(QStringLiteral("Anleitungstext"));

    Label_AnleitungOK = clickableLabel(Panel_Anleitung, "Label_AnleitungOK", {186, 93, 60, 30},
                                       13, true, kFarbeOK, QStringLiteral("OK"));
    connectClickable(Label_AnleitungOK, [this] { form_.Label_AnleitungOKClick(); });
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setFont(QApplication::font()); // menus keep the desktop's menu font

    QMenu* spiel = bar->addMenu(QStringLiteral("Animation"));
    spiel->setObjectName(QStringLiteral("MainMenu_Spiel"));
    QAction* neu = spiel->addAction(QStringLiteral("neu"));
    neu->setObjectName(QStringLiteral("MainMenu_SpielNeu"));
    neu->setShortcut(QKeySequence(Qt::Key_F2));
    connect(neu, &QAction::triggered, this, [this] { handle([this] { form_.MainMenu_SpielNeuClick(); }); });
    QAction* beenden = spiel->addAction(QStringLiteral("beenden"));
    beenden->setObjectName(QStringLiteral("MainMenu_SpielBeenden"));
    beenden->setShortcut(QKeySequence(Qt::Key_Escape));
    // Closing asks nothing and saves nothing.
    connect(beenden, &QAction::triggered, this, [this] { handle([this] { close(); }); });

    // A command on the menu bar itself; its shortcut is not shown there.
    QAction* anleitung = bar->addAction(QStringLiteral("Anleitung"));
    anleitung->setObjectName(QStringLiteral("MainMenu_Anleitung"));
    anleitung->setShortcut(QKeySequence(Qt::Key_F1));
    anleitung->setShortcutVisibleInContextMenu(false);
    connect(anleitung, &QAction::triggered, this,
            [this] { handle([this] { form_.MainMenu_AnleitungClick(); }); });

    QMenu* info = bar->addMenu(QStringLiteral("Info"));
    info->setObjectName(QStringLiteral("MainMenu_Info0"));
    const char* const notice[] = {"Zackenstern " ZACKENSTERN_VERSION,
                                  "Die Schneeflocke aus Dreiecken, Schritt für Schritt",
                                  "Freie Software unter der MIT-Lizenz"};
    int number = 1;
    for (const char* line : notice) {
        QAction* entry = info->addAction(QString::fromUtf8(line));
        entry->setObjectName(QStringLiteral("MainMenu_Info%1").arg(number++));
    }
}

void MainWindow::connectClickable(ClickableLabel* label, const std::function<void()>& onClick)
{
    connect(label, &ClickableLabel::clicked, this, [this, onClick] { handle(onClick); });
    connect(label, &ClickableLabel::entered, this, [this, label] {
        const std::string name = label->objectName().toStdString();
        handle([this, name] { form_.Label_MouseEnter(name); });
    });
    connect(label, &ClickableLabel::left, this, [this, label] {
        const std::string name = label->objectName().toStdString();
        handle([this, name] { form_.Label_MouseLeave(name); });
    });
}

void MainWindow::handle(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        showState();
        showFailure(QString::fromUtf8(failure.what()) + QLatin1Char('.'));
    }
    showState();
}

void MainWindow::showFailure(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zackenstern"), message,
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("Fehlermeldung"));
    box.exec();
}

void MainWindow::showState()
{
    if (showing_) {
        showAgain_ = true;
        return;
    }
    showing_ = true;
    do {
        showAgain_ = false;
        applyState();
    } while (showAgain_);
    showing_ = false;
}

void MainWindow::applyState()
{
    const FormElements& e = form_.elements();
    Label_Schrittzahl->setText(QString::fromStdString(e.Label_Schrittzahl.Caption));
    fitToText(Label_Schrittzahl);
    applyClickable(Label_Schritt, e.Label_Schritt);
    applyClickable(Label_Automatik, e.Label_Automatik);
    applyClickable(Label_AnleitungOK, e.Label_AnleitungOK);
    Panel_Anleitung->setVisible(e.Panel_Anleitung_Visible);
    Label_Schrittzahl->setAccessibleName(QStringLiteral("Schrittzahl: ") + Label_Schrittzahl->text());
    for (const Wertzeile& wert : werte_) {
        const QString text = QString::fromStdString(e.Werte.*wert.text);
        wert.label->setText(text);
        fitToText(wert.label);
        wert.label->setAccessibleName(wert.titel + QStringLiteral(": ") + text);
    }
    Image1->setAccessibleDescription(bildBeschreibung(form_.AnzahlSchritte()));
    if (picture_.changes() != picturePainted_) {
        picturePainted_ = picture_.changes();
        Image1->update();
    }
}

void MainWindow::placeOnScreen()
{
    // The outer rectangle includes the frame, which is known only once a window manager has
    // framed the window; without one the frame is empty.
    QMargins frame;
    if (const QWindow* handle = windowHandle()) {
        frame = handle->frameMargins();
    }
    setGeometry(kOuterPosition.x() + frame.left(), kOuterPosition.y() + frame.top(),
                kOuterSize.width() - frame.left() - frame.right(),
                kOuterSize.height() - frame.top() - frame.bottom());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!placed_ && watched == windowHandle() && event->type() == QEvent::Expose) {
        placed_ = true;
        placeOnScreen();
    }
    return QMainWindow::eventFilter(watched, event);
}
