#pragma once

#include "form/Ansicht.h"
#include "form/Fenster.h"
#include "form/FormElements.h"

#include <QMainWindow>
#include <QMargins>
#include <QPointF>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QPropertyAnimation;
class QTimer;
class QPlainTextEdit;

namespace zackenstern {

class ClickableLabel;
class Exports;
class ImageCanvas;
class LupeWindow;
class QtTimer;
class TForm1;
class VerlaufWindow;

// The program's one window. It builds every element at its place, binds each to the element
// state of the form, and passes every event to the form's handler; after each handler it shows
// the form's state. What a step, the toggle or the panel does is decided by the form alone.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window, connects Timer1's ticks and runs the form's creation handler; the
    // window is not shown yet. All three must outlive the window.
    MainWindow(TForm1& form, const ImageCanvas& picture, QtTimer& timer1);
    ~MainWindow() override;

    // Runs one handler as the event loop runs it: a failure ends the handler and is shown in
    // an error box (see fehlermeldung); then the window shows the form's state.
    void handle(const std::function<void()>& handler);

    // The zoom in percent of the layout's own size, on top of the desktop's scale (see
    // Ansicht.h): places, sizes, fonts, bevels and the menus scale, the picture is drawn afresh
    // at that resolution, and the window's size follows, inside the screen's available area.
    void setZoom(double prozent);
    double zoom() const { return zoom_; }
    // Full screen: the layout at the largest zoom that fits, centred, without the menu bar,
    // with a hint at the top that fades. Leaving it restores the zoom from before.
    void setVollbild(bool an);
    bool vollbild() const { return vollbild_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Closing the main window ends the program: the magnifier closes with it.
    void closeEvent(QCloseEvent* event) override;

private:
    // Makes the widget of one element of kElemente, in its parent's widget, and keeps it.
    void build(const ElementEintrag& e);
    // Gives the widget of `e` its place, size, font and bevel at the zoom.
    void platzieren(const ElementEintrag& e, QWidget* made) const;
    int skaliert(int pixel) const;
    void zeigeVollbildHinweis();
    void platziereHinweis();
    // The instruction panel with its text and "OK": built when the form first shows it.
    void buildAnleitung();
    QPlainTextEdit* buildMemo(const ElementEintrag& e, QWidget* parent);
    ClickableLabel* buildClickable(const ElementEintrag& e, QWidget* parent);
    // The menu bar from kMenues.
    void buildMenu();
    void ausfuehren(Befehl befehl);
    // Runs the entry of `befehl` as its menu would: not while it is disabled.
    void ausloesen(Befehl befehl);
    // The window's size after a zoom change, its client area's top-left corner at `wo` where
    // the screen allows.
    void fensterFolgen(QPoint wo);
    // Lays the elements, the menus and the picture out at `prozent`; the window's size stays.
    void zoomAnwenden(double prozent);
    void deliver(UserAction action);
    // The widget of `e`; null for an element on the instruction panel before it is first shown.
    QWidget* widget(Element e) const;

    // Applies the form's state to the widgets; re-entered by the leave event that hiding a
    // label under the pointer sends, in which case it runs once more afterwards.
    void showState();
    void applyState();
    void showFailure(const QString& message);
    // The window "Verlauf", made at its first opening and kept, hidden, once closed.
    void showVerlauf();
    // The magnifier, made at its first opening and kept, hidden, once closed.
    LupeWindow& lupe();
    void showLupe();
    // A click on the picture centres the magnifier there, and opens it where it is closed.
    void bildGeklickt(QPointF wo);
    // A second window takes the zoom steps' keys too, so that it zooms with the main window.
    void zoomTastenAn(QWidget* fenster) const;
    Exports& exports();

    TForm1& form_;
    const ImageCanvas& picture_;
    quint64 picturePainted_ = 0;
    double pictureZoom_ = kZoomStart;
    double zoom_ = kZoomStart;
    double stufe_ = kZoomStart; // the zoom in a window, kept through full screen
    QMargins startRahmen_;      // the frame the desktop draws, or said it would before the first show
    bool vollbild_ = false;
    int radRest_ = 0; // the wheel's turn with Ctrl not yet taken as a zoom step
    QLabel* vollbildHinweis_ = nullptr;
    QPropertyAnimation* hinweisVergehen_ = nullptr;
    QTimer* hinweisWarten_ = nullptr;
    bool showing_ = false;
    bool showAgain_ = false;
    bool placed_ = false;

    // Every element's widget, in the order of kElemente; the client area scrolls when the
    // window is smaller.
    std::array<QWidget*, kElemente.size()> widgets_{};
    QPlainTextEdit* Memo_Anleitung = nullptr; // whose Tab keys eventFilter sees

    // The menu entries whose state follows the form's (see applyState), with their entries.
    std::vector<std::pair<QAction*, const MenueEintrag*>> menuActions_;

    std::unique_ptr<Exports> exports_;
    VerlaufWindow* verlauf_ = nullptr;
    LupeWindow* lupe_ = nullptr;
};

} // namespace zackenstern
