#pragma once

#include <QWidget>

class QImage;

namespace zackenstern {

// Shows an image unscaled from its top-left corner. The image belongs to someone else and must
// outlive the view; call update() after it changed.
class PictureView final : public QWidget {
    Q_OBJECT

public:
    PictureView(const QImage& image, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& image_;
};

} // namespace zackenstern
