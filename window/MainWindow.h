#pragma once

#include "form/Ansicht.h"

#include <QMainWindow>
#include <QMargins>
#include <QPointF>

#include <functional>
#include <memory>

namespace zackenstern {

class Bedienung;
class FormView;
class FormWidgets;
class FullScreenHint;
class ImageCanvas;
class MenuActions;
class QtTimer;
class SecondaryWindows;
class TForm1;
enum class Auftrag : std::uint8_t;

// The program's one window. It passes every event to the form's Bedienung (or, for a tick, to
// the form) and after each handler shows the state of the form and of the view in one apply
// function. What a step, the wheel or a menu entry does, and whether a key may act, is decided
// in the form; Qt only matches a key to its menu entry. The window carries out only what needs
// its platform (an Auftrag: dialogs, other windows, closing).
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window, connects Timer1's ticks and runs the form's creation handler; the
    // window is not shown yet. All four must outlive the window.
    MainWindow(TForm1& form, Bedienung& bedienung, const ImageCanvas& picture, QtTimer& timer1);
    ~MainWindow() override;

    // Runs one handler as the event loop runs it: a failure ends the handler and is shown in
    // an error box (see fehlermeldung); then the window shows the form's state.
    void handle(const std::function<void()>& handler);

    // The zoom step in a window, in percent of the layout's own size, on top of the desktop's
    // scale (see Ansicht.h), as a teacher's launcher gives it: places, sizes, fonts, bevels and
    // the menus scale, the picture is drawn afresh at that resolution, and the window's size
    // follows, inside the screen's available area.
    void setZoom(int prozent);
    // The zoom the layout shows at now: the step, or in full screen the zoom that fits.
    double zoom() const;
    // Full screen: the layout at the largest zoom that fits, centred, without the menu bar,
    // with a hint at the top that fades. Leaving it restores the zoom step.
    void setVollbild(bool an);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Closing the main window ends the program: the magnifier closes with it.
    void closeEvent(QCloseEvent* event) override;

private:
    void connectPicture();
    // The clickable labels made so far, each once.
    void connectLabels();
    void connectMemo();
    // Carries out what the Bedienung left to the window.
    void erledigen(Auftrag auftrag);

    // Applies the form's state and the view to the widgets; re-entered by the leave event that
    // hiding a label under the pointer sends, in which case it runs once more afterwards.
    void showState();
    void applyState();
    void applyView();
    void enterFullScreen();
    void leaveFullScreen();
    // Lays the elements, the menus and the hint out at `prozent`; the window's size stays.
    void layout(double prozent);
    // The window's size after a zoom change, its client area's top-left corner at `wo` where
    // the screen allows.
    void fensterFolgen(QPoint wo);
    void showFailure(const QString& message);


    TForm1& form_;
    Bedienung& bedienung_;
    const ImageCanvas& picture_;
    std::unique_ptr<FormWidgets> elemente_;
    std::unique_ptr<FormView> formView_;
    MenuActions* menu_ = nullptr;
    std::unique_ptr<FullScreenHint> hint_;
    bool vollbild_ = false; // as shown; the view (Bedienung) says what it should be
    QMargins startRahmen_;  // the frame the desktop draws, or said it would before the first show
    bool showing_ = false;
    bool showAgain_ = false;
    bool placed_ = false;
    SecondaryWindows* nebenfenster_ = nullptr;
};

} // namespace zackenstern
