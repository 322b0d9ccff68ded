/*
 * Tests the files made from the picture. pictureAfterStep must equal the engine's own canvas at
 * each pixel ratio, with a matching resolution. The SVG of the corner points must show the same
 * figure when rendered. The black-on-white outline form must trace the edge of the coloured
 * figure, both as a raster and as an SVG. EnginePicture replays a reset and the given number of
 * steps to supply the engine's side of each comparison, and widened supplies the tolerance band
 * around edges and lines.
 */
#include "platform/qt/PictureFiles.h"

#include "geometry/Umriss.h"
#include "geometry/UmrissSvg.h"
#include "platform/qt/ImageCanvas.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSvgRenderer>

#include <cstdint>
#include <functional>
#include <string>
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
    // Declared after canvas, so canvas already exists when Umriss is built on it.
    Umriss umriss{canvas};
};

TEST(PictureAfterStep, IsTheEnginesPictureAtEachRatioDrawnNotEnlarged)
{
    for (const std::uint32_t steps : {0u, 2u, 6u, 9u}) {
        SCOPED_TRACE("step " + std::to_string(steps));
        for (const qreal ratio : {1.0, 2.0, 4.0}) {
            const QImage picture = pictureAfterStep({steps}, ratio);
            ASSERT_EQ(picture.size(), QSize(504, 504) * ratio);
            // This is 96 dots per inch turned into dots per metre and multiplied by the ratio. At
            // ratio 2 it is qRound(192 / 0.0254), which is 7559.
            EXPECT_EQ(picture.dotsPerMeterX(), qRound(ratio * 96 / 0.0254));
            // The file picture may come in another format, so it is converted before being
            // compared with the canvas raster.
            EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), EnginePicture(steps, ratio).canvas.image());
        }
    }
    const QImage fine = pictureAfterStep({6}, 4);
    const QImage enlarged = pictureAfterStep({6}, 1).scaled(fine.size());
    // A picture drawn at ratio 4 must differ from the ratio 1 picture scaled up, which a mere
    // enlargement would match.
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
            const QImage picture = pictureAfterStep({steps}, ratio).convertToFormat(QImage::Format_RGB32);
            QImage rendered(picture.size(), QImage::Format_RGB32);
            // On a black background, any pixel the SVG leaves unpainted counts as not cream.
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
            // This is the first pass of a separable check: rowUniform marks pixels whose
            // horizontal neighbours within ratio have the same colour. The second pass asks the
            // same of the vertical neighbours. Together, a pixel is away from the edges when its
            // whole square of side 2*ratio+1, 9 by 9 at ratio 4, has one colour.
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
                        // The red channel tells cream (255) from maroon (128), leaving room for
                        // antialiased values in the rendering.
                        const bool creamy = qRed(at(rendered, x, y)) > 0xC0;
                        differing += creamy != (at(picture, x, y) == cream) ? 1 : 0;
                    }
                }
            }
            // At least nine tenths of the pixels must be compared, so the test cannot pass by
            // skipping most of the picture.
            EXPECT_GT(compared, rendered.width() * rendered.height() * 9 / 10);
            EXPECT_EQ(differing, 0) << "step " << steps << " ratio " << ratio;
        }
    }
}

// Pixels of `image` (RGB32) where `is` holds, widened by `r` pixels in each direction.
std::vector<char> widened(const QImage& image, int r, const std::function<bool(int, int)>& is)
{
    const int w = image.width();
    const int h = image.height();
    // Dilates in two passes. rows marks pixels with a match within r on the same row, then result
    // ORs rows over r rows up and down, giving the full square of side 2r+1. With r 2, each match
    // spreads over a 5 by 5 block.
    std::vector<char> rows(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int dx = -r; dx <= r; ++dx) {
                rows[static_cast<std::size_t>(y * w + x)] |= x + dx >= 0 && x + dx < w && is(x + dx, y);
            }
        }
    }
    std::vector<char> result(rows.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int dy = -r; dy <= r; ++dy) {
                result[static_cast<std::size_t>(y * w + x)] |=
                    y + dy >= 0 && y + dy < h && rows[static_cast<std::size_t>((y + dy) * w + x)];
            }
        }
    }
    return result;
}

// The outline form is black on white alone, and its line runs along the edge of the figure that
// the window's colours show: every black pixel lies by that edge, and every piece of the edge has
// the line beside it. Its SVG draws the same line.
TEST(PictureAfterStep, TheOutlineIsTheFiguresEdgeInBlackOnWhite)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    for (const std::uint32_t steps : {0u, 1u, 3u, 6u}) {
        for (const int ratio : {1, 2}) {
            SCOPED_TRACE("step " + std::to_string(steps) + " ratio " + std::to_string(ratio));
            const QImage umriss =
                pictureAfterStep({steps}, ratio, Bildform::Umriss).convertToFormat(QImage::Format_RGB32);
            const QImage farbig = pictureAfterStep({steps}, ratio).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(umriss.size(), farbig.size());
            EXPECT_EQ(umriss.dotsPerMeterX(), farbig.dotsPerMeterX());
            const auto at = [](const QImage& image, int x, int y) {
                return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
            };
            // A pixel is on the edge when its right or lower neighbour in the coloured picture has
            // another colour. Pixels in the last column and row compare only inward.
            const auto edge = [&](int x, int y) {
                return (x + 1 < farbig.width() && at(farbig, x + 1, y) != at(farbig, x, y))
                    || (y + 1 < farbig.height() && at(farbig, x, y + 1) != at(farbig, x, y));
            };
            const auto line = [&](int x, int y) { return at(umriss, x, y) == black; };
            // Both tolerance bands reach two picture pixels, which is 2*ratio pixels of the image.
            const std::vector<char> byEdge = widened(farbig, 2 * ratio, edge);
            const std::vector<char> byLine = widened(umriss, 2 * ratio, line);
            int blackPixels = 0;
            int strays = 0;
            int gaps = 0;
            int others = 0;
            for (int y = 0; y < umriss.height(); ++y) {
                for (int x = 0; x < umriss.width(); ++x) {
                    const std::size_t i = static_cast<std::size_t>(y * umriss.width() + x);
                    blackPixels += line(x, y) ? 1 : 0;
                    // strays are black pixels with no edge near them, and gaps are edge pixels
                    // with no black near them. Requiring both to be zero ties the line to the edge
                    // in both directions.
                    strays += line(x, y) && !byEdge[i] ? 1 : 0;
                    gaps += edge(x, y) && !byLine[i] ? 1 : 0;
                    others += at(umriss, x, y) != black && at(umriss, x, y) != white ? 1 : 0;
                }
            }
            EXPECT_EQ(others, 0);
            // Step 0 has no figure and so no line, while every later step must draw some.
            EXPECT_EQ(blackPixels > 0, steps > 0);
            EXPECT_EQ(strays, 0);
            EXPECT_EQ(gaps, 0);

            // The SVG, rendered: white where the picture is white away from the line, dark on it.
            const EnginePicture engine(steps);
            QSvgRenderer svg(QByteArray::fromStdString(umrissSvg(engine.umriss.ecken(steps), Bildform::Umriss)));
            ASSERT_TRUE(svg.isValid());
            QImage rendered(umriss.size(), QImage::Format_RGB32);
            // A red background is not grey, so any pixel the SVG leaves unpainted counts as a
            // stray.
            rendered.fill(Qt::red);
            QPainter painter(&rendered);
            svg.render(&painter);
            painter.end();
            int svgStrays = 0;
            for (int y = 0; y < rendered.height(); ++y) {
                for (int x = 0; x < rendered.width(); ++x) {
                    const QRgb p = at(rendered, x, y);
                    const bool grey = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
                    const bool dark = qRed(p) < 128;
                    // Every rendered pixel must be grey, and a dark one must lie within the band
                    // around the raster line.
                    svgStrays += !grey || (dark && !byLine[static_cast<std::size_t>(y * rendered.width() + x)]) ? 1 : 0;
                }
            }
            EXPECT_EQ(svgStrays, 0);
        }
    }
}

} // namespace
} // namespace zackenstern
