#include "platform/qt/PictureFiles.h"

#include "geometry/Umriss.h"
#include "geometry/UmrissSvg.h"
#include "platform/qt/ImageCanvas.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSvgRenderer>

#include <cstdint>
#include <vector>

namespace zackenstern {
namespace {

// The engine's own picture after `steps` steps since a reset.
struct EnginePicture {
    explicit EnginePicture(std::uint32_t steps, qreal ratio = 1) : canvas(ratio)
    {
        umriss.UmrissZuruecksetzen();
        for (std::uint32_t n = 1; n <= steps; ++n) {
            umriss.UmrissSchritt(n);
        }
    }
    ImageCanvas canvas;
    Umriss umriss{canvas};
};

TEST(PictureAfterStep, IsTheEnginesPictureAtEachRatioDrawnNotEnlarged)
{
    for (const std::uint32_t steps : {0u, 2u, 6u, 9u}) {
        SCOPED_TRACE("step " + std::to_string(steps));
        for (const qreal ratio : {1.0, 2.0, 4.0}) {
            const QImage picture = pictureAfterStep(steps, ratio);
            ASSERT_EQ(picture.size(), QSize(504, 504) * ratio);
            EXPECT_EQ(picture.dotsPerMeterX(), qRound(ratio * 96 / 0.0254));
            EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), EnginePicture(steps, ratio).canvas.image());
        }
    }
    const QImage fine = pictureAfterStep(6, 4);
    const QImage enlarged = pictureAfterStep(6, 1).scaled(fine.size());
    EXPECT_NE(fine, enlarged.convertToFormat(fine.format()));
}

// Rendered at any size, the SVG shows the figure of the picture drawn at that size: away from
// the edges, where antialiasing and the leftovers of earlier outlines lie, every pixel agrees.
TEST(PictureAfterStep, TheSvgShowsTheSameFigureAtAnySize)
{
    const QRgb cream = qRgb(255, 251, 240);
    for (const std::uint32_t steps : {1u, 3u, 6u}) {
        const EnginePicture engine(steps);
        QSvgRenderer svg(QByteArray::fromStdString(umrissSvg(engine.umriss.ecken(steps))));
        ASSERT_TRUE(svg.isValid());
        for (const int ratio : {1, 4}) {
            const QImage picture = pictureAfterStep(steps, ratio).convertToFormat(QImage::Format_RGB32);
            QImage rendered(picture.size(), QImage::Format_RGB32);
            rendered.fill(Qt::black);
            QPainter painter(&rendered);
            svg.render(&painter);
            painter.end();
            // A pixel is away from the edges when every pixel within one pixel of the picture
            // (`ratio` pixels of the rendering) has its colour.
            const int w = picture.width();
            const int h = picture.height();
            const auto at = [&](const QImage& image, int x, int y) {
                return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
            };
            std::vector<char> rowUniform(static_cast<std::size_t>(w * h));
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    bool same = true;
                    for (int dx = -ratio; dx <= ratio && same; ++dx) {
                        same = x + dx < 0 || x + dx >= w || at(picture, x + dx, y) == at(picture, x, y);
                    }
                    rowUniform[static_cast<std::size_t>(y * w + x)] = same;
                }
            }
            int compared = 0;
            int differing = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    bool away = true;
                    for (int dy = -ratio; dy <= ratio && away; ++dy) {
                        away = y + dy < 0 || y + dy >= h
                            || (rowUniform[static_cast<std::size_t>((y + dy) * w + x)]
                                && at(picture, x, y + dy) == at(picture, x, y));
                    }
                    if (away) {
                        ++compared;
                        const bool creamy = qRed(at(rendered, x, y)) > 0xC0;
                        differing += creamy != (at(picture, x, y) == cream) ? 1 : 0;
                    }
                }
            }
            EXPECT_GT(compared, rendered.width() * rendered.height() * 9 / 10);
            EXPECT_EQ(differing, 0) << "step " << steps << " ratio " << ratio;
        }
    }
}

} // namespace
} // namespace zackenstern
