#pragma once

#include <QWidget>


namespace zackenstern {

class ImageCanvas;

// Shows the picture unscaled from its top-left corner. The canvas belongs to someone else and
// must outlive the view; call update() after it changed.
class PictureView final : public QWidget {
    Q_OBJECT

public:
    PictureView(const ImageCanvas& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ImageCanvas& picture_;
};

} // namespace zackenstern
