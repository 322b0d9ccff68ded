#include "window/MainWindow.h"

#include "form/Ansicht.h"
#include "form/Fenster.h"
#include "form/PlatformError.h"
#include "form/TForm1.h"
#include "platform/qt/ImageCanvas.h"
#include "platform/qt/PictureFiles.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtText.h"
#include "window/Accessibility.h"
#include "window/Aussehen.h"
#include "window/ClickableLabel.h"
#include "window/DesktopFrame.h"
#include "window/Exports.h"
#include "window/LupeWindow.h"
#include "window/PictureView.h"
#include "window/ProgrammIconPixel.h"
#include "window/VerlaufWindow.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <map>

namespace zackenstern {

namespace {

// A label as wide as its text; its height and its left edge stay where they are.
void fitToText(QLabel* label)
{
    const QSize size(label->fontMetrics().horizontalAdvance(label->text()), label->height());
    if (label->size() != size) {
        label->resize(size);
    }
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

// The entry's shortcut first, as the menu shows it, then its further keys.
QList<QKeySequence> tastenfolgen(const MenueEintrag& m)
{
    QList<QKeySequence> folgen;
    for (const Kuerzel k : {m.kuerzel, m.auchTasten[0], m.auchTasten[1]}) {
        if (k.taste != Taste::Keine) {
            folgen.push_back(tastenfolge(k));
        }
    }
    return folgen;
}

// The instruction panel and what lies on it are built when the form first shows the panel: its
// text box and its font cost start-up time for an element that starts hidden.
constexpr bool spaetGebaut(const ElementEintrag& e)
{
    return e.element == Element::Panel_Anleitung || e.eltern == Element::Panel_Anleitung;
}

// Built last, they lie in front of all else, as the description's order says only while they
// are its last entries.
static_assert([] {
    bool spaet = false;
    for (const ElementEintrag& e : kElemente) {
        if (spaet && !spaetGebaut(e)) {
            return false;
        }
        spaet = spaetGebaut(e);
    }
    return true;
}(), "the instruction panel and its elements must be the last entries of kElemente");

} // namespace

MainWindow::MainWindow(TForm1& form, const ImageCanvas& picture, QtTimer& timer1)
    : form_(form), picture_(picture)
{
    installAccessibility();
    setObjectName(fromUtf8(kFormName));
    setWindowTitle(fromUtf8(kFenstertitel));
    setWindowIcon(programmIcon());
    const ElementEintrag& client = eintrag(Element::Client);
    setBackground(this, client.farbe);
    setFont(schrift(client.schrift));

    // When the client area is smaller than the elements, scroll bars appear and the elements
    // stay where they are.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    scroll->setFocusPolicy(Qt::NoFocus);
    setBackground(scroll->viewport(), client.farbe);
    // The scroll area shows no text, yet its size hint measures its font. The menu bar's font,
    // loaded anyway, spares loading the window's 11 px font for that alone; every element
    // inside sets its own font.
    scroll->setFont(QApplication::font());
    for (const ElementEintrag& e : kElemente) {
        if (!spaetGebaut(e)) {
            build(e);
        }
    }
    scroll->setWidget(widgets_[static_cast<std::size_t>(Element::Client)]);
    setCentralWidget(scroll);
    buildMenu();

    timer1.setTickHandler([this] { handle([this] { form_.Timer1Timer(); }); });

    // Placed before it is shown, for the frame the desktop says it will draw; where it could
    // not say, the frame is known at the first expose, and the window is placed again then.
    winId();
    windowHandle()->installEventFilter(this);
    startRahmen_ = frameBeforeShow(*windowHandle());
    placeOnScreen(*this, startRahmen_);
    // The scroll area's viewport sees every wheel event that the elements inside leave to
    // their parent.
    scroll->viewport()->installEventFilter(this);

    handle([this] { form_.FormCreate(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::build(const ElementEintrag& e)
{
    QWidget* parent = e.element == Element::Client ? nullptr : widget(e.eltern);
    QWidget* made = nullptr;
    switch (e.art) {
    case Art::Grund:
        made = new QWidget(parent);
        break;
    case Art::Bild: {
        auto* view = new PictureView(&picture_, parent);
        connect(view, &PictureView::clicked, this, [this](QPointF wo) { handle([this, wo] { bildGeklickt(wo); }); });
        made = view;
        break;
    }
    case Art::Text: {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setContentsMargins(0, 0, 0, 0);
        label->setTextFormat(Qt::PlainText);
        made = label;
        break;
    }
    case Art::Klick:
        made = buildClickable(e, parent);
        break;
    case Art::Panel: {
        auto* frame = new QFrame(parent);
        setBevel(frame);
        frame->setLineWidth(1);
        made = frame;
        break;
    }
    case Art::Textfeld:
        made = buildMemo(e, parent);
        break;
    }
    made->setObjectName(fromUtf8(e.name));
    if (e.art != Art::Bild && e.art != Art::Textfeld) {
        setBackground(made, e.farbe);
    }
    if (auto* label = qobject_cast<QLabel*>(made)) {
        label->setText(fromUtf8(e.text));
    }
    platzieren(e, made);
    if (e.zugang == Zugang::Name) {
        made->setAccessibleName(QString::fromStdString(zugangsname(e.element, {})));
    }
    if (e.element == Element::Panel_Anleitung) {
        made->hide(); // the form shows it
    }
    widgets_[static_cast<std::size_t>(e.element)] = made;
}

int MainWindow::skaliert(int pixel) const
{
    return qRound(pixel * zoom_ / 100);
}

void MainWindow::platzieren(const ElementEintrag& e, QWidget* made) const
{
    if (e.art == Art::Grund) {
        made->setFixedSize(skaliert(e.breite), skaliert(e.hoehe));
    } else {
        made->setGeometry(skaliert(e.x), skaliert(e.y), skaliert(e.breite), skaliert(e.hoehe));
    }
    if (e.schrift.pixel > 0 && e.art != Art::Grund) {
        made->setFont(schrift(e.schrift, zoom_));
    }
    if (auto* frame = qobject_cast<QFrame*>(made); frame != nullptr && e.art == Art::Panel) {
        frame->setLineWidth(std::max(1, skaliert(1)));
    }
    if (auto* label = qobject_cast<QLabel*>(made); label != nullptr && e.breite == 0) {
        fitToText(label);
    }
}

void MainWindow::setZoom(double prozent)
{
    zoomAnwenden(prozent);
    fensterFolgen(geometry().topLeft());
}

void MainWindow::zoomAnwenden(double prozent)
{
    if (!vollbild_) {
        stufe_ = prozent;
    }
    if (prozent == zoom_) {
        return;
    }
    zoom_ = prozent;
    for (const ElementEintrag& e : kElemente) {
        if (QWidget* made = widget(e.element)) {
            platzieren(e, made);
        }
    }
    // The menus keep the desktop's menu font, at the zoom.
    const QFont menuFont = desktopFont(zoom_);
    menuBar()->setFont(menuFont);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        menu->setFont(menuFont);
    }
    if (vollbildHinweis_ != nullptr) {
        vollbildHinweis_->setFont(schrift(kVollbildHinweisSchrift, zoom_));
        vollbildHinweis_->setMargin(skaliert(kVollbildHinweisAbstand));
        vollbildHinweis_->adjustSize();
    }
    // Full screen is the main window's alone.
    if (verlauf_ != nullptr) {
        verlauf_->setZoom(stufe_);
    }
    if (lupe_ != nullptr) {
        lupe_->setZoom(stufe_);
    }
    showState(); // the picture, drawn afresh at the zoom, and the menu entries' state
}

void MainWindow::fensterFolgen(QPoint wo)
{
    // Full screen and a maximised window keep the size the desktop gave them.
    if (vollbild_ || isMaximized()) {
        return;
    }
    if (placed_) {
        // Right after full screen the desktop has not framed the window again yet: it will
        // frame it as before.
        if (const QMargins frame = windowHandle()->frameMargins(); !frame.isNull()) {
            startRahmen_ = frame;
        }
        followZoom(*this, startRahmen_, zoom_ / 100, wo);
    } else {
        placeOnScreen(*this, startRahmen_, zoom_ / 100); // before it is first shown
    }
}

void MainWindow::setVollbild(bool an)
{
    if (an == vollbild_) {
        return;
    }
    vollbild_ = an;
    auto* scroll = static_cast<QScrollArea*>(centralWidget());
    if (an) {
        menuBar()->hide();
        scroll->setAlignment(Qt::AlignCenter);
        showFullScreen();
        const QRect screen = this->screen()->geometry();
        zoomAnwenden(passenderZoom(kClientBreite, kClientHoehe, screen.width(), screen.height()));
        zeigeVollbildHinweis();
    } else {
        // Taken before showNormal(): on X11 the window keeps its full-screen geometry until
        // the window manager has answered.
        const QRect normal = normalGeometry();
        if (vollbildHinweis_ != nullptr) {
            vollbildHinweis_->hide();
        }
        scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        menuBar()->show();
        if (isFullScreen()) {
            showNormal();
        }
        zoomAnwenden(stufe_);
        fensterFolgen(normal.topLeft());
    }
    showState();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The desktop may take the window out of full screen itself (its own key, another
    // workspace): the window then is a window again, menu bar and zoom included.
    if (event->type() == QEvent::WindowStateChange && vollbild_ && !isFullScreen()) {
        setVollbild(false);
    }
}

void MainWindow::ausloesen(Befehl befehl)
{
    for (const auto& [action, m] : menuActions_) {
        if (m->befehl == befehl && action->isEnabled()) {
            action->trigger();
        }
    }
}

void MainWindow::zeigeVollbildHinweis()
{
    if (vollbildHinweis_ == nullptr) {
        vollbildHinweis_ = new QLabel(fromUtf8(kVollbildHinweis), this);
        vollbildHinweis_->setObjectName(QStringLiteral("VollbildHinweis"));
        setBackground(vollbildHinweis_, kFarbePanel);
        vollbildHinweis_->setFrameStyle(QFrame::Panel | QFrame::Raised);
        vollbildHinweis_->setGraphicsEffect(new QGraphicsOpacityEffect(vollbildHinweis_));
        hinweisVergehen_ = new QPropertyAnimation(vollbildHinweis_->graphicsEffect(), "opacity", vollbildHinweis_);
        hinweisVergehen_->setDuration(kVollbildHinweisVergehenMs);
        hinweisVergehen_->setStartValue(1.0);
        hinweisVergehen_->setEndValue(0.0);
        connect(hinweisVergehen_, &QPropertyAnimation::finished, vollbildHinweis_, &QWidget::hide);
        hinweisWarten_ = new QTimer(vollbildHinweis_);
        hinweisWarten_->setSingleShot(true);
        connect(hinweisWarten_, &QTimer::timeout, hinweisVergehen_, [this] { hinweisVergehen_->start(); });
    }
    vollbildHinweis_->setFont(schrift(kVollbildHinweisSchrift, zoom_));
    vollbildHinweis_->setMargin(skaliert(kVollbildHinweisAbstand));
    vollbildHinweis_->adjustSize();
    hinweisVergehen_->stop();
    static_cast<QGraphicsOpacityEffect*>(vollbildHinweis_->graphicsEffect())->setOpacity(1.0);
    vollbildHinweis_->show();
    vollbildHinweis_->raise();
    platziereHinweis();
    hinweisWarten_->start(kVollbildHinweisMs);
}

void MainWindow::platziereHinweis()
{
    if (vollbildHinweis_ != nullptr) {
        vollbildHinweis_->move((width() - vollbildHinweis_->width()) / 2, skaliert(kVollbildHinweisAbstand));
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    platziereHinweis();
}

QWidget* MainWindow::widget(Element e) const
{
    return widgets_[static_cast<std::size_t>(e)];
}

void MainWindow::buildAnleitung()
{
    for (const ElementEintrag& e : kElemente) {
        if (spaetGebaut(e)) {
            build(e);
        }
    }
}

QPlainTextEdit* MainWindow::buildMemo(const ElementEintrag& e, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // As in a standard multi-line edit box, Tab moves the focus on instead of inserting a tab
    // (see eventFilter).
    memo->setTabChangesFocus(true);
    memo->installEventFilter(this);
    memo->viewport()->installEventFilter(this); // for Ctrl with the wheel, which it would take
    memo->document()->setDocumentMargin(1);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, toQColor(e.farbe));
    palette.setColor(QPalette::Text, toQColor(kFarbeText));
    memo->setPalette(palette);
    memo->setPlainText(fromUtf8(e.text));
    Memo_Anleitung = memo;
    return memo;
}

ClickableLabel* MainWindow::buildClickable(const ElementEintrag& e, QWidget* parent)
{
    auto* label = new ClickableLabel(parent);
    label->setTextFormat(Qt::PlainText);
    for (const KlickLabelEintrag& klick : kKlickLabels) {
        if (klick.element != e.element) {
            continue;
        }
        const KlickLabel which = klick.label;
        connect(label, &ClickableLabel::clicked, this, [this, which] { deliver(eintrag(which).klick); });
        connect(label, &ClickableLabel::entered, this,
                [this, which] { handle([this, which] { form_.Label_MouseEnter(which); }); });
        connect(label, &ClickableLabel::left, this,
                [this, which] { handle([this, which] { form_.Label_MouseLeave(which); }); });
    }
    return label;
}

void MainWindow::deliver(UserAction action)
{
    handle([this, action] { zackenstern::perform(form_, action); });
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(fromUtf8(kMenueleiste));
    bar->setAccessibleName(fromUtf8(kMenueleisteZugang));
    bar->setFont(QApplication::font()); // menus keep the desktop's menu font

    std::map<std::string_view, QMenu*> menus;
    for (const MenueEintrag& m : kMenues) {
        if (m.befehl == Befehl::Menue) {
            QMenu* menu = bar->addMenu(fromUtf8(m.text));
            menu->setObjectName(fromUtf8(m.name));
            menus[m.name] = menu;
            continue;
        }
        QAction* action = nullptr;
        if (m.menue.empty()) {
            action = bar->addAction(fromUtf8(m.text)); // a command on the menu bar itself
        } else {
            QMenu* menu = menus.at(m.menue);
            if (m.trennerDavor) {
                menu->addSeparator();
            }
            action = menu->addAction(fromUtf8(m.text));
        }
        action->setObjectName(fromUtf8(m.name));
        action->setShortcuts(tastenfolgen(m));
        if (!m.kuerzelGezeigt) {
            action->setShortcutVisibleInContextMenu(false);
        }
        action->setCheckable(m.umschalter);
        // Held by the window as well, so that its keys also work in full screen, where the
        // menu bar is hidden.
        addAction(action);
        if (m.nurOhneAnleitung) {
            action->installEventFilter(this); // for its keys while the panel shows
        }
        const Befehl befehl = m.befehl;
        connect(action, &QAction::triggered, this, [this, befehl] { ausfuehren(befehl); });
        menuActions_.push_back({action, &m});
    }
}

void MainWindow::ausfuehren(Befehl befehl)
{
    if (istAktion(befehl)) {
        deliver(aktionVon(befehl));
        return;
    }
    switch (befehl) {
    case Befehl::Verlauf:
        handle([this] { showVerlauf(); });
        break;
    case Befehl::Lupe:
        handle([this] { showLupe(); });
        break;
    case Befehl::BildSpeichern:
        handle([this] { exports().askAndSavePicture(this); });
        break;
    case Befehl::Drucken:
        handle([this] { exports().askAndPrint(this); });
        break;
    case Befehl::AlsPdf:
        handle([this] { exports().askAndSaveWorksheet(this); });
        break;
    case Befehl::Groesser:
        handle([this] { setZoom(groessereStufe(static_cast<int>(stufe_))); });
        break;
    case Befehl::Kleiner:
        handle([this] { setZoom(kleinereStufe(static_cast<int>(stufe_))); });
        break;
    case Befehl::Originalgroesse:
        handle([this] { setZoom(kZoomStart); });
        break;
    case Befehl::Vollbild:
        handle([this] { setVollbild(!vollbild_); });
        break;
    case Befehl::Beenden:
        if (escWirkung(vollbild_) == EscWirkung::VollbildVerlassen) {
            handle([this] { setVollbild(false); });
            break;
        }
        // Closing asks nothing and saves nothing.
        handle([this] { close(); });
        break;
    default:
        break; // the maker's notice does nothing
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
    QMessageBox box(QMessageBox::Critical, fromUtf8(kFenstertitel), message,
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
    if (e.Panel_Anleitung_Visible && widget(Element::Panel_Anleitung) == nullptr) {
        buildAnleitung();
    }
    // A label the form writes: its text, and what a screen reader hears with it.
    const auto zeigen = [this](Element element, const std::string& text) {
        auto* label = static_cast<QLabel*>(widget(element));
        label->setText(QString::fromStdString(text));
        if (eintrag(element).breite == 0) {
            fitToText(label);
        }
        if (eintrag(element).zugang != Zugang::Text) {
            label->setAccessibleName(QString::fromStdString(zugangsname(element, text)));
        }
        return label;
    };
    zeigen(Element::Label_Schrittzahl, e.Label_Schrittzahl.Caption);
    for (const KlickLabelEintrag& label : kKlickLabels) {
        if (widget(label.element) == nullptr) {
            continue; // on the instruction panel, which was never shown yet
        }
        const LabelZustand& state = e.*label.zustand;
        QLabel* shown = zeigen(label.element, state.Caption);
        setBackground(shown, state.Color);
        shown->setVisible(state.Visible);
    }
    if (QWidget* panel = widget(Element::Panel_Anleitung)) {
        if (!e.Panel_Anleitung_Visible && panel->isAncestorOf(QApplication::focusWidget())) {
            // Qt leaves the focus in a hidden text box, which would then take the keys that
            // act only while the panel is hidden.
            QApplication::focusWidget()->clearFocus();
        }
        panel->setVisible(e.Panel_Anleitung_Visible);
    }
    for (const auto& [action, m] : menuActions_) {
        if (m->aktivMitLabel != Element::Client) {
            action->setEnabled(labelZustand(e, m->aktivMitLabel).Visible);
        }
        if (m->textVomLabel != Element::Client) {
            action->setText(QString::fromStdString(labelZustand(e, m->textVomLabel).Caption));
        }
        if (m->umschalter) {
            action->setChecked(vollbild_);
        }
        if (m->nurImFenster) {
            action->setEnabled(!vollbild_);
        }
    }
    for (const WertLabelEintrag& wert : kWertLabels) {
        zeigen(wert.element, e.Werte.*wert.text);
    }
    auto* picture = static_cast<PictureView*>(widget(Element::Image1));
    picture->setAccessibleDescription(QString::fromStdString(bildBeschreibung(form_.AnzahlSchritte())));
    if (picture_.changes() != picturePainted_ || zoom_ != pictureZoom_) {
        picturePainted_ = picture_.changes();
        pictureZoom_ = zoom_;
        if (zoom_ == kZoomStart) {
            picture->showCanvas();
        } else {
            // Drawn afresh at the zoom's resolution, as the PNG export draws it, so that its
            // edges stay one device pixel sharp; as many device pixels a side as the view
            // covers, so that where a zoom that fits the screen gives it a part of a device
            // pixel, no unpainted column or row shows beside the picture.
            const qreal screenRatio = picture->devicePixelRatioF();
            const qreal side = std::ceil(picture->width() * screenRatio);
            QImage drawn = pictureAfterStep(form_.AnzahlSchritte(), side / kBildSeite);
            drawn.setDevicePixelRatio(screenRatio);
            picture->showImage(std::move(drawn));
        }
    }
    if (verlauf_) {
        verlauf_->sync();
    }
    if (lupe_) {
        lupe_->sync();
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
        verlauf_->setZoom(stufe_);
        zoomTastenAn(verlauf_);
    }
    verlauf_->sync();
    verlauf_->show();
    verlauf_->raise();
    verlauf_->activateWindow();
}

void MainWindow::zoomTastenAn(QWidget* fenster) const
{
    for (const auto& [action, m] : menuActions_) {
        if (m->nurImFenster) {
            fenster->addAction(action);
        }
    }
}

LupeWindow& MainWindow::lupe()
{
    if (!lupe_) {
        lupe_ = new LupeWindow(form_, exports(), this);
        lupe_->setZoom(stufe_);
        zoomTastenAn(lupe_);
    }
    return *lupe_;
}

void MainWindow::showLupe()
{
    LupeWindow& fenster = lupe();
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

void MainWindow::bildGeklickt(QPointF wo)
{
    lupe().imBildGeklickt(wo, widget(Element::Image1)->width());
    // An open magnifier only follows; the main window keeps the keys.
    if (!lupe_->isVisible()) {
        showLupe();
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (lupe_ != nullptr) {
        lupe_->close();
    }
    QMainWindow::closeEvent(event);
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
    // While the instruction panel shows, the keys of the entries that act only without it do
    // nothing; their entries stay as they are, shortcut text included.
    if (event->type() == QEvent::Shortcut && form_.elements().Panel_Anleitung_Visible) {
        for (const auto& [action, m] : menuActions_) {
            if (watched == action && m->nurOhneAnleitung) {
                return true;
            }
        }
    }
    // Ctrl with the mouse wheel zooms, a step for each notch, wherever the pointer is.
    if (event->type() == QEvent::Wheel
        && (watched == static_cast<QScrollArea*>(centralWidget())->viewport()
            || (Memo_Anleitung != nullptr && watched == Memo_Anleitung->viewport()))) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            radRest_ += wheel->angleDelta().y();
            for (; radRest_ >= QWheelEvent::DefaultDeltasPerStep; radRest_ -= QWheelEvent::DefaultDeltasPerStep) {
                ausloesen(Befehl::Groesser);
            }
            for (; radRest_ <= -QWheelEvent::DefaultDeltasPerStep; radRest_ += QWheelEvent::DefaultDeltasPerStep) {
                ausloesen(Befehl::Kleiner);
            }
            return true;
        }
    }
    // Where the frame turned out other than the desktop said before, or where it could not say.
    // In full screen from the start there is no frame; the window keeps the place it was
    // given for a frame the desktop said it would draw, for when it leaves full screen.
    if (!placed_ && watched == windowHandle() && event->type() == QEvent::Expose) {
        placed_ = true;
        if (!vollbild_) {
            placeOnScreen(*this, windowHandle()->frameMargins(), stufe_ / 100);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace zackenstern
