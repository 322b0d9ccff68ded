#include "window/MainWindow.h"

#include "form/PlatformError.h"
#include "form/TForm1.h"
#include "geometry/Umriss.h"
#include "platform/qt/ImageCanvas.h"
#include "window/Accessibility.h"
#include "window/ClickableLabel.h"
#include "window/DesktopFrame.h"
#include "window/PictureView.h"
#include "window/ProgrammIconPixel.h"
#include "platform/qt/QtPlatform.h"
#include "window/Exports.h"
#include "window/VerlaufWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <exception>

namespace zackenstern {

namespace {

// The colours of the panels and of the text on them.
constexpr TColor kPanelFarbe = 0xDCFFFF;
constexpr TColor kFensterText = 0x000000;
// The raised bevel of a panel: the platform's highlight and shadow colours.
const QColor kBevelHell(255, 255, 255);
const QColor kBevelSchatten(160, 160, 160);

// The elements are laid out for "MS Sans Serif". Where the machine lacks it, Liberation Sans
// stands in: at these pixel heights its title widths come within 2 px. The family is looked up
// once, which also spares Qt a fallback search for every size, and only among the installed
// families: QFontDatabase::hasFamily() would first pass each name through the font
// configuration's substitution rules, a noticeable part of start-up, and would answer yes only
// more often, for a family that is not installed but mapped to another.
const QString& schriftfamilie()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate : {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}) {
            if (installed.contains(candidate, Qt::CaseInsensitive)) {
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

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString bildBeschreibung(std::uint32_t n)
{
    if (n == 0) {
        return QStringLiteral("Weinroter Grund, noch ohne Figur");
    }
    if (n == 1) {
        return QStringLiteral("Cremefarbenes Dreieck auf weinrotem Grund");
    }
    const std::uint32_t gezeichnet = std::min(n, Umriss::kLetzterZeichenschritt);
    return QStringLiteral("Cremefarbene Schneeflocke nach Schritt %1 mit %2 Ecken auf weinrotem Grund")
        .arg(gezeichnet)
        .arg(Umriss::eckenNachSchritt(gezeichnet));
}

// The window's icon in every size the build made ready (see window/CMakeLists.txt).
QIcon programmIcon()
{
    QIcon icon;
    for (const programmicon::Groesse& groesse : programmicon::kGroessen) {
        const QImage pixel(reinterpret_cast<const uchar*>(groesse.pixel), groesse.seite, groesse.seite,
                           groesse.seite * static_cast<int>(sizeof(std::uint32_t)),
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(pixel));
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
    // The scroll area shows no text, yet its size hint measures its font. The menu bar's font,
    // loaded anyway, spares loading the window's 11 px font for that alone; every element
    // inside sets its own font.
    scroll->setFont(QApplication::font());
    auto* client = new QWidget;
    client->setFixedSize(kClientContent);
    setBackground(client, clCream);
    buildElements(client);
    scroll->setWidget(client);
    setCentralWidget(scroll);
    buildMenu();

    timer1.setTickHandler([this] { handle([this] { form_.Timer1Timer(); }); });

    // Placed before it is shown, for the frame the desktop says it will draw; where it could
    // not say, the frame is known at the first expose, and the window is placed again then.
    winId();
    windowHandle()->installEventFilter(this);
    placeOnScreen(*this, frameBeforeShow(*windowHandle()));

    handle([this] { form_.FormCreate(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::buildElements(QWidget* client)
{
    client_ = client;
    // Created back to front: the panels lie in front of the picture and the labels. The
    // instruction panel comes last, when it is first shown (see buildAnleitung).
    Image1 = new PictureView(picture_, client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Bild der Schneeflocke"));
    Image1->setGeometry(9, 9, kBildSeite, kBildSeite);

    fitToText(textLabel(client, "Label_Schritte", {525, 30}, false, clCream, QStringLiteral("Schrittzahl")));
    Label_Schrittzahl = textLabel(client, "Label_Schrittzahl", {525, 54}, true, clCream);

    for (const KlickLabelEintrag& label : kKlickLabels) {
        if (!label.imPanelAnleitung) {
            klickLabels_[static_cast<std::size_t>(label.label)] = buildClickable(label, client);
        }
    }

    QFrame* Panel_Neu = panel(client, "Panel_Neu", {519, 88, 240, 150});
    Panel_Neu->setAccessibleName(QStringLiteral("Der letzte Schritt"));
    QFrame* Panel1 = panel(client, "Panel1", {519, 240, 240, 150});
    Panel1->setAccessibleName(QStringLiteral("Insgesamt"));
    for (std::size_t i = 0; i < kWertLabels.size(); ++i) {
        const WertLabelEintrag& wert = kWertLabels[i];
        QFrame* tafel = wert.tafel == Wertetafel::Panel_Neu ? Panel_Neu : Panel1;
        const int top = 6 + 48 * wert.zeile;
        const QByteArray titelName(wert.titelName.data(), static_cast<qsizetype>(wert.titelName.size()));
        const QByteArray name(wert.name.data(), static_cast<qsizetype>(wert.name.size()));
        fitToText(textLabel(tafel, titelName.constData(), {6, top}, false, kPanelFarbe, fromUtf8(wert.titel)));
        wertLabels_[i] = textLabel(tafel, name.constData(), {6, top + 18}, true, kPanelFarbe);
    }
}

void MainWindow::buildAnleitung()
{
    // The last child of the client area, so it lies in front of the picture and the labels.
    Panel_Anleitung = panel(client_, "Panel_Anleitung", {30, 45, 432, 132});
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
    // As in a standard multi-line edit box, Tab moves the focus on instead of inserting a tab
    // (see eventFilter).
    Memo_Anleitung->setTabChangesFocus(true);
    Memo_Anleitung->installEventFilter(this);
    Memo_Anleitung->document()->setDocumentMargin(1);
    QPalette memoPalette = Memo_Anleitung->palette();
    memoPalette.setColor(QPalette::Base, toQColor(kPanelFarbe));
    memoPalette.setColor(QPalette::Text, toQColor(kFensterText));
    Memo_Anleitung->setPalette(memoPalette);
    Memo_Anleitung->setPlainText(kAnleitung);
    Memo_Anleitung->setAccessibleName(QStringLiteral("Anleitungstext"));

    for (const KlickLabelEintrag& label : kKlickLabels) {
        if (label.imPanelAnleitung) {
            klickLabels_[static_cast<std::size_t>(label.label)] = buildClickable(label, Panel_Anleitung);
        }
    }
}

ClickableLabel* MainWindow::buildClickable(const KlickLabelEintrag& label, QWidget* parent)
{
    struct Platz {
        QRect geometry;
        int pixelHeight;
        bool bold;
    };
    const Platz platz = [&]() -> Platz {
        switch (label.label) {
        case KlickLabel::Label_Schritt:
            return {{555, 420, 120, 30}, 20, false};
        case KlickLabel::Label_Automatik:
            return {{555, 468, 120, 30}, 20, false};
        case KlickLabel::Label_AnleitungOK:
            return {{186, 93, 60, 30}, 13, true}; // on the instruction panel
        }
        return {};
    }();
    auto* widget = new ClickableLabel(parent);
    widget->setObjectName(fromUtf8(label.name));
    widget->setFont(schrift(platz.pixelHeight, platz.bold));
    widget->setTextFormat(Qt::PlainText);
    widget->setGeometry(platz.geometry);
    setBackground(widget, label.farbe);
    const KlickLabel which = label.label;
    connect(widget, &ClickableLabel::clicked, this, [this, which] { deliver(eintrag(which).klick); });
    connect(widget, &ClickableLabel::entered, this,
            [this, which] { handle([this, which] { form_.Label_MouseEnter(which); }); });
    connect(widget, &ClickableLabel::left, this,
            [this, which] { handle([this, which] { form_.Label_MouseLeave(which); }); });
    return widget;
}

void MainWindow::deliver(UserAction action)
{
    handle([this, action] { zackenstern::perform(form_, action); });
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
    connect(neu, &QAction::triggered, this, [this] { deliver(UserAction::Neu); });
    QAction* verlauf = spiel->addAction(QStringLiteral("Verlauf …"));
    verlauf->setObjectName(QStringLiteral("MainMenu_SpielVerlauf"));
    verlauf->setShortcut(QKeySequence(Qt::Key_F3));
    connect(verlauf, &QAction::triggered, this, [this] { handle([this] { showVerlauf(); }); });
    QAction* bild = spiel->addAction(QStringLiteral("Bild speichern …"));
    bild->setObjectName(QStringLiteral("MainMenu_SpielBildSpeichern"));
    bild->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(bild, &QAction::triggered, this, [this] { handle([this] { exports().askAndSavePicture(this); }); });
    spiel->addSeparator();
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
    connect(anleitung, &QAction::triggered, this, [this] { deliver(UserAction::Anleitung); });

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

void MainWindow::handle(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        showState();
        showFailure(QString::fromStdString(fehlermeldung(failure)));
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
    if (e.Panel_Anleitung_Visible && Panel_Anleitung == nullptr) {
        buildAnleitung();
    }
    Label_Schrittzahl->setText(QString::fromStdString(e.Label_Schrittzahl.Caption));
    fitToText(Label_Schrittzahl);
    Label_Schrittzahl->setAccessibleName(QStringLiteral("Schrittzahl: ") + Label_Schrittzahl->text());
    for (const KlickLabelEintrag& label : kKlickLabels) {
        ClickableLabel* widget = klickLabels_[static_cast<std::size_t>(label.label)];
        if (widget == nullptr) {
            continue; // on the instruction panel, which was never shown yet
        }
        const LabelZustand& state = e.*label.zustand;
        widget->setText(QString::fromStdString(state.Caption));
        setBackground(widget, state.Color);
        widget->setVisible(state.Visible);
    }
    if (Panel_Anleitung != nullptr) {
        Panel_Anleitung->setVisible(e.Panel_Anleitung_Visible);
    }
    for (std::size_t i = 0; i < kWertLabels.size(); ++i) {
        QLabel* widget = wertLabels_[i];
        const QString text = QString::fromStdString(e.Werte.*kWertLabels[i].text);
        widget->setText(text);
        fitToText(widget);
        // Screen readers hear the title with the value.
        widget->setAccessibleName(fromUtf8(kWertLabels[i].titel) + QStringLiteral(": ") + text);
    }
    Image1->setAccessibleDescription(bildBeschreibung(form_.AnzahlSchritte()));
    if (picture_.changes() != picturePainted_) {
        picturePainted_ = picture_.changes();
        Image1->update();
    }
    if (verlauf_) {
        verlauf_->sync();
    }
}

Exports& MainWindow::exports()
{
    if (!exports_) {
        exports_ = std::make_unique<Exports>(form_);
    }
    return *exports_;
}

void MainWindow::showVerlauf()
{
    if (!verlauf_) {
        verlauf_ = new VerlaufWindow(form_, exports(), this);
    }
    verlauf_->sync();
    verlauf_->show();
    verlauf_->raise();
    verlauf_->activateWindow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // QPlainTextEdit still types a Tab when no other widget takes the focus, and no other
    // element of this window does; a standard edit box never types one.
    if (watched == Memo_Anleitung && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    // Where the frame turned out other than the desktop said before, or where it could not say.
    if (!placed_ && watched == windowHandle() && event->type() == QEvent::Expose) {
        placed_ = true;
        placeOnScreen(*this, windowHandle()->frameMargins());
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace zackenstern
