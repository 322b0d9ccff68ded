#pragma once

#include <QImage>
#include <QWidget>


namespace zackenstern {

class ImageCanvas;

// Shows the picture unscaled from its top-left corner: the canvas, or an image of it drawn at
// another size. The canvas belongs to someone else and must outlive the view. While it shows
// the canvas, call update() after the canvas changed; while it shows an image, the owner gives
// it the new image with showImage() instead.
class PictureView final : public QWidget {
    Q_OBJECT

public:
    PictureView(const ImageCanvas& picture, QWidget* parent);

    // Shows the canvas, and repaints.
    void showCanvas();
    // Shows `image` (with its device pixel ratio) instead of the canvas, and repaints.
    void showImage(QImage image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ImageCanvas& picture_;
    QImage image_; // null while the view shows the canvas
};

} // namespace zackenstern
