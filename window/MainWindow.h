#pragma once

#include "form/FormElements.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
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
    void buildElements(QWidget* client);
    // The instruction panel with its text and "OK": built when the form first shows it, since
    // its text box and its font cost start-up time for an element that starts hidden.
    void buildAnleitung();
    void buildMenu();
    ClickableLabel* buildClickable(const KlickLabelEintrag& label, QWidget* parent);
    void deliver(UserAction action);

    // Applies the form's state to the widgets; re-entered by the leave event that hiding a
    // label under the pointer sends, in which case it runs once more afterwards.
    void showState();
    void applyState();
    void showFailure(const QString& message);
    // The window "Verlauf", made at its first opening and kept, hidden, once closed.
    void showVerlauf();
    Exports& exports();

    TForm1& form_;
    const ImageCanvas& picture_;
    quint64 picturePainted_ = 0;
    bool showing_ = false;
    bool showAgain_ = false;
    bool placed_ = false;

    QWidget* client_ = nullptr; // holds the elements; scrolls when the window is smaller
    PictureView* Image1 = nullptr;
    QLabel* Label_Schrittzahl = nullptr;
    // Null until the instruction panel is first shown, as is its label in klickLabels_.
    QFrame* Panel_Anleitung = nullptr;
    QPlainTextEdit* Memo_Anleitung = nullptr;

    // In the order of kKlickLabels and kWertLabels.
    std::array<ClickableLabel*, kKlickLabels.size()> klickLabels_{};
    std::array<QLabel*, kWertLabels.size()> wertLabels_{};

    std::unique_ptr<Exports> exports_;
    VerlaufWindow* verlauf_ = nullptr;
};

} // namespace zackenstern
