#include "window/MainWindow.h"

#include "form/Ansicht.h"
#include "form/Bedienung.h"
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
#include "window/FormWidgets.h"
#include "window/FullScreenHint.h"
#include "window/LupeWindow.h"
#include "window/MenuActions.h"
#include "window/PictureView.h"
#include "window/ProgrammIconPixel.h"
#include "window/SecondaryWindows.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>
#include <cstdint>
#include <exception>

namespace zackenstern {

namespace {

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

QScrollArea* scrollArea(const QMainWindow& window)
{
    return static_cast<QScrollArea*>(window.centralWidget());
}

} // namespace

MainWindow::MainWindow(TForm1& form, Bedienung& bedienung, const ImageCanvas& picture, QtTimer& timer1)
    : form_(form), bedienung_(bedienung), picture_(picture), elemente_(std::make_unique<FormWidgets>(picture)),
      hint_(std::make_unique<FullScreenHint>(*this))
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
    elemente_->build(false);
    connectPicture();
    connectLabels();
    scroll->setWidget(elemente_->widget(Element::Client));
    setCentralWidget(scroll);
    menu_ = new MenuActions(*this, bedienung_, [this](Befehl befehl) {
        handle([this, befehl] { erledigen(bedienung_.befehl(befehl)); });
    });
    nebenfenster_ = new SecondaryWindows(*this, form_, bedienung_, *menu_);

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

void MainWindow::connectPicture()
{
    auto* picture = static_cast<PictureView*>(elemente_->widget(Element::Image1));
    connect(picture, &PictureView::clicked, this, [this, picture](QPointF wo) {
        handle([this, picture, wo] {
            nebenfenster_->lupe().imBildGeklickt(wo, picture->width());
            erledigen(bedienung_.bildKlick());
        });
    });
}

void MainWindow::connectLabels()
{
    for (const KlickLabelEintrag& klick : kKlickLabels) {
        auto* label = static_cast<ClickableLabel*>(elemente_->widget(klick.element));
        if (label == nullptr || label->property("verbunden").toBool()) {
            continue; // on the instruction panel, not made yet; or connected before
        }
        label->setProperty("verbunden", true);
        const KlickLabel which = klick.label;
        connect(label, &ClickableLabel::clicked, this, [this, which](int klickzahl, ZeigerArt art) {
            handle([this, which, klickzahl, art] { bedienung_.klick(which, art, klickzahl); });
        });
        connect(label, &ClickableLabel::entered, this,
                [this, which] { handle([this, which] { bedienung_.zeiger(which, ZeigerArt::Maus, true); }); });
        connect(label, &ClickableLabel::left, this,
                [this, which] { handle([this, which] { bedienung_.zeiger(which, ZeigerArt::Maus, false); }); });
    }
}

void MainWindow::connectMemo()
{
    QPlainTextEdit* memo = elemente_->memo();
    memo->installEventFilter(this);           // for its Tab keys
    memo->viewport()->installEventFilter(this); // for Ctrl with the wheel, which it would take
}

void MainWindow::erledigen(Auftrag auftrag)
{
    switch (auftrag) {
    case Auftrag::Keiner:
        break;
    case Auftrag::VerlaufZeigen:
        nebenfenster_->zeigen(Nebenfenster::Verlauf);
        break;
    case Auftrag::LupeZeigen:
        nebenfenster_->zeigen(Nebenfenster::Lupe);
        break;
    case Auftrag::BildSpeichern:
        nebenfenster_->exports().askAndSavePicture(this);
        break;
    case Auftrag::Drucken:
        nebenfenster_->exports().askAndPrint(this);
        break;
    case Auftrag::PdfSpeichern:
        nebenfenster_->exports().askAndSaveWorksheet(this);
        break;
    case Auftrag::Beenden:
        close(); // asks nothing and saves nothing
        break;
    }
}

void MainWindow::setZoom(int prozent)
{
    bedienung_.ansicht().setStufe(prozent);
    showState();
}

double MainWindow::zoom() const
{
    return elemente_->zoom();
}

void MainWindow::setVollbild(bool an)
{
    bedienung_.ansicht().setVollbild(an);
    showState();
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
    QMessageBox box(QMessageBox::Critical, fromUtf8(kFenstertitel), message, QMessageBox::Ok, this);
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
    applyView();
    applyLabels();
    menu_->apply();
    applyPicture();
    nebenfenster_->apply();
}

void MainWindow::applyView()
{
    const Ansicht& ansicht = bedienung_.ansicht();
    if (ansicht.vollbild() != vollbild_) {
        vollbild_ = ansicht.vollbild();
        if (vollbild_) {
            enterFullScreen();
        } else {
            leaveFullScreen();
        }
    } else if (!vollbild_ && ansicht.stufe() != elemente_->zoom()) {
        layout(ansicht.stufe());
        fensterFolgen(geometry().topLeft());
    }
}

void MainWindow::enterFullScreen()
{
    menuBar()->hide();
    scrollArea(*this)->setAlignment(Qt::AlignCenter);
    showFullScreen();
    const QRect screen = this->screen()->geometry();
    layout(bedienung_.ansicht().zoom(screen.width(), screen.height()));
    hint_->show(elemente_->zoom());
}

void MainWindow::leaveFullScreen()
{
    // Taken before showNormal(): on X11 the window keeps its full-screen geometry until the
    // window manager has answered.
    const QRect normal = normalGeometry();
    hint_->hide();
    scrollArea(*this)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    menuBar()->show();
    if (isFullScreen()) {
        showNormal();
    }
    layout(bedienung_.ansicht().stufe());
    fensterFolgen(normal.topLeft());
}

void MainWindow::layout(double prozent)
{
    if (prozent == elemente_->zoom()) {
        return;
    }
    elemente_->setZoom(prozent);
    menu_->setZoom(prozent); // the menus keep the desktop's menu font, at the zoom
    hint_->setZoom(prozent);
}

void MainWindow::fensterFolgen(QPoint wo)
{
    // Full screen and a maximised window keep the size the desktop gave them.
    if (vollbild_ || isMaximized()) {
        return;
    }
    const double faktor = elemente_->zoom() / 100;
    if (placed_) {
        // Right after full screen the desktop has not framed the window again yet: it will
        // frame it as before.
        if (const QMargins frame = windowHandle()->frameMargins(); !frame.isNull()) {
            startRahmen_ = frame;
        }
        followZoom(*this, startRahmen_, faktor, wo);
    } else {
        placeOnScreen(*this, startRahmen_, faktor); // before it is first shown
    }
}

void MainWindow::applyLabels()
{
    const FormElements& e = form_.elements();
    if (e.Panel_Anleitung_Visible && elemente_->widget(Element::Panel_Anleitung) == nullptr) {
        elemente_->build(true);
        connectLabels();
        connectMemo();
    }
    // A label the form writes: its text, and what a screen reader hears with it.
    const auto zeigen = [this](Element element, const std::string& text) {
        auto* label = static_cast<QLabel*>(elemente_->widget(element));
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
        if (elemente_->widget(label.element) == nullptr) {
            continue; // on the instruction panel, which was never shown yet
        }
        const LabelZustand& state = e.*label.zustand;
        QLabel* shown = zeigen(label.element, state.Caption);
        setBackground(shown, state.Color);
        shown->setVisible(state.Visible);
    }
    if (QWidget* panel = elemente_->widget(Element::Panel_Anleitung)) {
        if (!e.Panel_Anleitung_Visible && panel->isAncestorOf(QApplication::focusWidget())) {
            // Qt leaves the focus in a hidden text box, which would then take the keys that
            // act only while the panel is hidden.
            QApplication::focusWidget()->clearFocus();
        }
        panel->setVisible(e.Panel_Anleitung_Visible);
    }
    for (const WertLabelEintrag& wert : kWertLabels) {
        zeigen(wert.element, e.Werte.*wert.text);
    }
}

void MainWindow::applyPicture()
{
    auto* picture = static_cast<PictureView*>(elemente_->widget(Element::Image1));
    picture->setAccessibleDescription(QString::fromStdString(bildBeschreibung(form_.AnzahlSchritte())));
    const double zoom = elemente_->zoom();
    if (picture_.changes() == picturePainted_ && zoom == pictureZoom_) {
        return;
    }
    picturePainted_ = picture_.changes();
    pictureZoom_ = zoom;
    if (zoom == kZoomStart) {
        picture->showCanvas();
    } else {
        // Drawn afresh at the zoom's resolution, as the PNG export draws it, so that its edges
        // stay one device pixel sharp; as many device pixels a side as the view covers, so that
        // where a zoom that fits the screen gives it a part of a device pixel, no unpainted
        // column or row shows beside the picture.
        const qreal screenRatio = picture->devicePixelRatioF();
        const qreal side = std::ceil(picture->width() * screenRatio);
        QImage drawn = pictureAfterStep(form_.bildinhalt(), side / kBildSeite);
        drawn.setDevicePixelRatio(screenRatio);
        picture->showImage(std::move(drawn));
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    hint_->place();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The desktop may take the window out of full screen itself (its own key, another
    // workspace): the window then is a window again, menu bar and zoom included.
    if (event->type() == QEvent::WindowStateChange && vollbild_ && !isFullScreen()) {
        bedienung_.vollbildGemeldet(false);
        showState();
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    nebenfenster_->closeLupe();
    QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    QPlainTextEdit* memo = elemente_->memo();
    // QPlainTextEdit still types a Tab when no other widget takes the focus, and no other
    // element of this window does; a standard edit box never types one.
    if (memo != nullptr && watched == memo && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    // The wheel, wherever the pointer is: with Ctrl the form takes it as zoom steps.
    if (event->type() == QEvent::Wheel
        && (watched == scrollArea(*this)->viewport() || (memo != nullptr && watched == memo->viewport()))) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const int achtel = wheel->angleDelta().y();
        const bool strg = (wheel->modifiers() & Qt::ControlModifier) != 0;
        bool genommen = false;
        handle([&] { genommen = bedienung_.rad(achtel, strg); });
        if (genommen) {
            return true;
        }
    }
    // Where the frame turned out other than the desktop said before, or where it could not say.
    // In full screen from the start there is no frame; the window keeps the place it was
    // given for a frame the desktop said it would draw, for when it leaves full screen.
    if (!placed_ && watched == windowHandle() && event->type() == QEvent::Expose) {
        placed_ = true;
        if (!vollbild_) {
            placeOnScreen(*this, windowHandle()->frameMargins(), bedienung_.ansicht().stufe() / 100.0);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace zackenstern
