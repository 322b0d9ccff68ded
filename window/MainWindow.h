#pragma once

#include "statistics/Kennzahlen.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <string>

class ClickableLabel;
class PictureView;
class QFrame;
class QLabel;
class QPlainTextEdit;

namespace zackenstern {
class ImageCanvas;
class QtTimer;
class TForm1;
struct LabelZustand;
} // namespace zackenstern

// The program's one window. It builds every element at its place, binds each to the element
// state of the form, and passes every event to the form's handler; after each handler it shows
// the form's state. What a step, the toggle or the panel does is decided by the form alone.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    static constexpr QPoint kOuterPosition{172, 159};
    static constexpr QSize kOuterSize{780, 570};
    static constexpr QSize kClientContent{760, 514};

    // Builds the window, connects Timer1's ticks and runs the form's creation handler; the
    // window is not shown yet. All three must outlive the window.
    MainWindow(zackenstern::TForm1& form, const zackenstern::ImageCanvas& picture,
               zackenstern::QtTimer& timer1);
    ~MainWindow() override;

    // Runs one handler as the event loop runs it: a failure ends the handler and is shown in
    // an error box as its message followed by a full stop; then the window shows the form's
    // state.
    void handle(const std::function<void()>& handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildElements(QWidget* client);
    void buildMenu();
    void connectClickable(ClickableLabel* label, const std::function<void()>& onClick);

    // Applies the form's state to the widgets; re-entered by the leave event that hiding a
    // label under the pointer sends, in which case it runs once more afterwards.
    void showState();
    void applyState();
    void showFailure(const QString& message);
    void placeOnScreen();

    zackenstern::TForm1& form_;
    const zackenstern::ImageCanvas& picture_;
    quint64 picturePainted_ = 0;
    bool showing_ = false;
    bool showAgain_ = false;
    bool placed_ = false;

    PictureView* Image1 = nullptr;
    QLabel* Label_Schritte = nullptr;
    QLabel* Label_Schrittzahl = nullptr;
    ClickableLabel* Label_Schritt = nullptr;
    ClickableLabel* Label_Automatik = nullptr;
    QFrame* Panel_Anleitung = nullptr;
    QPlainTextEdit* Memo_Anleitung = nullptr;
    ClickableLabel* Label_AnleitungOK = nullptr;
    QFrame* Panel_Neu = nullptr;
    QFrame* Panel1 = nullptr;

    // The six value labels, each with the title above it (screen readers hear both together)
    // and the text of the form's state it shows.
    struct Wertzeile {
        QLabel* label = nullptr;
        QString titel;
        std::string zackenstern::Wertanzeigen::*text = nullptr;
    };
    std::array<Wertzeile, 6> werte_{};
};
