#pragma once

#include "form/FormElements.h"

#include <QMainWindow>
#include <QMargins>
#include <QRect>

#include <array>
#include <functional>
#include <memory>

class QPlainTextEdit;

namespace zackenstern {

class ClickableLabel;
class Exports;
class ImageCanvas;
class PictureView;
class QtTimer;
class TForm1;
class VerlaufWindow;

// The program's one window. It builds every element at its place, binds each to the element
// state of the form, and passes every event to the form's handler; after each handler it shows
// the form's state. What a step, the toggle or the panel does is decided by the form alone.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // Where the window starts and how large, title bar, menu bar and frame included.
    static constexpr QPoint kOuterPosition{172, 159};
    static constexpr QSize kOuterSize{780, 570};
    // What the scroll area scrolls: the elements reach to x = 759 and y = 513.
    static constexpr QSize kClientContent{760, 514};
    // The client area below the menu bar that the layout was drawn in: 780 x 570 less a 4 px
    // sizeable border on each side, a 19 px title bar and a 19 px menu bar. Right of the
    // panels it leaves 13 px and below the picture 11 px, against 9 px left of and above the
    // picture. The window starts with at least this client area, so that on a desktop with
    // taller bars the layout shows as drawn, margins included, and no scroll bar appears.
    static constexpr QSize kClientArea{772, 524};
    static_assert(kClientArea.width() >= kClientContent.width() && kClientArea.height() >= kClientContent.height());

    // The outer rectangle of the window at start, on a desktop that draws `frame` around it
    // and on a screen whose free area is `available`; `bars` is what the window's own bars
    // (the menu bar) take from its inside, in width and height. Where the desktop's bars leave
    // kClientArea inside kOuterSize, this is kOuterSize at kOuterPosition. Otherwise the window
    // grows by what is missing, though not beyond the larger of kOuterSize and `available`,
    // and where it then reaches past `available` it moves up or left as far as needed, never
    // past the available area's top or left edge.
    static QRect startFrame(QMargins frame, QSize bars, QRect available);

    // Builds the window, connects Timer1's ticks and runs the form's creation handler; the
    // window is not shown yet. All three must outlive the window.
    MainWindow(TForm1& form, const ImageCanvas& picture, QtTimer& timer1);
    ~MainWindow() override;

    // Runs one handler as the event loop runs it: a failure ends the handler and is shown in
    // an error box (see fehlermeldung); then the window shows the form's state.
    void handle(const std::function<void()>& handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes the widget of one element of kElemente, in its parent's widget, and keeps it.
    void build(const ElementEintrag& e);
    // The instruction panel with its text and "OK": built when the form first shows it.
    void buildAnleitung();
    QPlainTextEdit* buildMemo(const ElementEintrag& e, QWidget* parent);
    ClickableLabel* buildClickable(const ElementEintrag& e, QWidget* parent);
    // The menu bar from kMenues.
    void buildMenu();
    void ausfuehren(Befehl befehl);
    void deliver(UserAction action);
    // The widget of `e`; null for an element on the instruction panel before it is first shown.
    QWidget* widget(Element e) const;

    // Applies the form's state to the widgets; re-entered by the leave event that hiding a
    // label under the pointer sends, in which case it runs once more afterwards.
    void showState();
    void applyState();
    void showFailure(const QString& message);
    // Gives the window the start frame (see startFrame) for a desktop frame of `frame`.
    void placeOnScreen(QMargins frame);
    // The window "Verlauf", made at its first opening and kept, hidden, once closed.
    void showVerlauf();
    Exports& exports();

    TForm1& form_;
    const ImageCanvas& picture_;
    quint64 picturePainted_ = 0;
    bool showing_ = false;
    bool showAgain_ = false;
    bool placed_ = false;

    // Every element's widget, in the order of kElemente; the client area scrolls when the
    // window is smaller.
    std::array<QWidget*, kElemente.size()> widgets_{};
    QPlainTextEdit* Memo_Anleitung = nullptr; // whose Tab keys eventFilter sees

    std::unique_ptr<Exports> exports_;
    VerlaufWindow* verlauf_ = nullptr;
};

} // namespace zackenstern
