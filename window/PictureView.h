#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

namespace zackenstern {

class ImageCanvas;

// Shows a picture unscaled from its top-left corner: the canvas, or an image drawn at another
// size. The canvas belongs to someone else and must outlive the view. While it shows the
// canvas, call update() after the canvas changed; while it shows an image, the owner gives it
// the new image with showImage() instead. It reports a click of the left button and decides
// nothing itself.
class PictureView final : public QWidget {
    Q_OBJECT

public:
    // `picture` may be null for a view that only ever shows images.
    PictureView(const ImageCanvas* picture, QWidget* parent);

    // Shows the canvas, and repaints.
    void showCanvas();
    // Shows `image` (with its device pixel ratio) instead of the canvas, and repaints.
    void showImage(QImage image);

signals:
    // The left button was pressed and released on the view; `wo` is the centre of the device
    // pixel under the pointer, in the view's own coordinates.
    void clicked(QPointF wo);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const ImageCanvas* picture_;
    QImage image_; // null while the view shows the canvas
    bool pressed_ = false;
};

} // namespace zackenstern
