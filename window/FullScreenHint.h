#pragma once

class QLabel;
class QPropertyAnimation;
class QTimer;
class QWidget;

namespace zackenstern {

// The hint at the top of the window in full screen (kVollbildHinweis), drawn like a figure
// panel at the window's zoom; it fades out after kVollbildHinweisMs. Made when first shown.
class FullScreenHint final {
public:
    // `window` shows the hint and must outlive this.
    explicit FullScreenHint(QWidget& window) : window_(window) {}

    FullScreenHint(const FullScreenHint&) = delete;
    FullScreenHint& operator=(const FullScreenHint&) = delete;

    // Shows the hint afresh at `zoom` percent, and starts its time.
    void show(double zoom);
    void hide();
    // Its font and margins at `zoom`, where it was made.
    void setZoom(double zoom);
    // Centred at the top of the window, which has changed its size.
    void place();

private:
    QWidget& window_;
    QLabel* label_ = nullptr;
    QPropertyAnimation* vergehen_ = nullptr;
    QTimer* warten_ = nullptr;
    double zoom_ = 100;
};

} // namespace zackenstern
