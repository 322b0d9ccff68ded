/*
 * Tests the Qt raster canvas that the outline engine draws on. The checks cover the exact pixels
 * of a rectangle with border and fill, drawOn matching the rasterised image in every state and at
 * every pixel ratio, and a held image() reference following later drawing. PictureTest then drives
 * Umriss on a canvas. It compares each step's raster with an even-odd reference built from the
 * engine's corner points, and tolerates differences only in pixels near an edge.
 */
#include "platform/qt/ImageCanvas.h"

#include "geometry/Umriss.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zackenstern {
namespace {

constexpr int kSeite = kBildSeite;

// Turns an engine colour into the QRgb that QImage::pixel returns, so expectations can be written
// with the engine's colour constants.
QRgb rgb(TColor c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

TEST(ImageCanvas, RectanglePaintsExactlyItsHalfOpenRangeWithBorderAndFill)
{
    ImageCanvas canvas;
    canvas.setFillColor(clMaroon);
    canvas.setPenColor(clMaroon);
    // A maroon background over the whole canvas makes any pixel that the second rectangle spills
    // onto stand out.
    canvas.rectangle(0, 0, kSeite, kSeite);
    canvas.setPenColor(0x00FF00);
    canvas.setFillColor(clCream);
    canvas.setPenWidth(1);
    canvas.rectangle(10, 20, 15, 24);
    const QImage& image = canvas.image();
    // The window reaches two pixels past the rectangle on each side. It checks the half-open end,
    // where x 15 and y 24 stay maroon, and the one-pixel border at x 10 and 14 and at y 20 and 23.
    for (int y = 18; y < 26; ++y) {
        for (int x = 8; x < 17; ++x) {
            const bool inRange = x >= 10 && x < 15 && y >= 20 && y < 24;
            const bool border = inRange && (x == 10 || x == 14 || y == 20 || y == 23);
            const QRgb expected = !inRange ? rgb(clMaroon) : border ? rgb(0x00FF00) : rgb(clCream);
            EXPECT_EQ(image.pixel(x, y), expected) << x << ',' << y;
        }
    }
}

// A canvas still of one colour holds no raster, and the window shows it with drawOn(). It must
// show exactly the pixels of a canvas that drew everything into its raster from the start (one
// whose image() was asked for first), in every state and at every pixel ratio.
TEST(ImageCanvas, DrawOnShowsExactlyTheImagesPixels)
{
    struct Case {
        const char* name;
        void (*draw)(Canvas&);
    };
    const Case cases[] = {
        {"new", [](Canvas&) {}},
        {"one colour over all", [](Canvas& c) { Umriss(c).UmrissZuruecksetzen(); }},
        {"over all with a border of another colour",
         [](Canvas& c) {
             c.setFillColor(clCream);
             c.setPenColor(clMaroon);
             c.setPenWidth(2);
             c.rectangle(0, 0, kSeite, kSeite);
         }},
        {"over all without a border",
         [](Canvas& c) {
             c.setFillColor(clCream);
             c.setPenColor(clMaroon);
             c.setPenWidth(0);
             c.rectangle(-5, -5, kSeite + 5, kSeite + 5);
         }},
        {"part of it",
         [](Canvas& c) {
             c.setFillColor(clCream);
             c.setPenColor(clCream);
             c.rectangle(0, 0, kSeite - 1, kSeite);
         }},
        {"reset, then a step",
         [](Canvas& c) {
             Umriss umriss(c);
             umriss.UmrissZuruecksetzen();
             umriss.UmrissSchritt(1);
         }},
        {"a step, then reset",
         [](Canvas& c) {
             Umriss umriss(c);
             umriss.UmrissSchritt(1);
             umriss.UmrissZuruecksetzen();
         }},
    };
    for (const qreal ratio : {1.0, 2.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at ratio " + std::to_string(ratio));
            ImageCanvas shown(ratio);
            ImageCanvas held(ratio);
            // Asking for the image before any drawing makes held rasterise every operation, and
            // shown is measured against that.
            held.image();
            c.draw(shown);
            c.draw(held);
            QImage screen(QSize(kSeite, kSeite) * ratio, QImage::Format_RGB32);
            screen.setDevicePixelRatio(ratio);
            // No case draws green, so any pixel that drawOn leaves unpainted makes the comparison
            // fail.
            screen.fill(Qt::green);
            QPainter painter(&screen);
            shown.drawOn(painter);
            painter.end();
            // Both the window path and shown's own later image() must equal held's raster.
            EXPECT_EQ(screen, held.image());
            EXPECT_EQ(shown.image(), held.image());
        }
    }
}

TEST(ImageCanvas, TheImageOnceAskedForFollowsLaterDrawing)
{
    ImageCanvas canvas;
    const QImage& image = canvas.image();
    // A new canvas's image is black until something is drawn.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    Umriss(canvas).UmrissZuruecksetzen();
    // The same reference, taken before the reset, now shows the reset's maroon, so image() hands
    // out the live image and not a snapshot.
    EXPECT_EQ(image.pixel(0, 0), rgb(clMaroon));
    EXPECT_EQ(image.pixel(kSeite - 1, kSeite - 1), rgb(clMaroon));
}

// Pixels whose centre lies inside the outline by the even-odd rule, and pixels within 1.5 px of
// an edge, where rasterisers may differ.
struct Reference {
    std::vector<std::array<bool, kSeite>> inside = std::vector<std::array<bool, kSeite>>(kSeite);
    std::vector<std::array<bool, kSeite>> nearEdge = std::vector<std::array<bool, kSeite>>(kSeite);
};

// Builds the reference row by row. The closed polygon's crossings with the line through the pixel
// centres are sorted, and a pixel is inside when an odd number of them lie to the left of its
// centre. Then every edge is sampled, and a small block around each sample is marked as near the
// edge.
Reference reference(const Umriss::Puffer& points)
{
    Reference r;
    const std::size_t n = points.size();
    for (int y = 0; y < kSeite; ++y) {
        const double yc = y + 0.5;
        std::vector<double> crossings;
        for (std::size_t i = 0; i < n; ++i) {
            const TPoint a = points[i], b = points[(i + 1) % n];
            // An edge counts only when its two ends lie on different sides of yc. A vertex shared
            // by two edges is therefore counted once, and a horizontal edge never reaches the
            // division by b.y - a.y.
            if ((a.y <= yc) != (b.y <= yc)) {
                crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (int x = 0; x < kSeite; ++x) {
            const auto left = std::lower_bound(crossings.begin(), crossings.end(), x + 0.5);
            // lower_bound counts the crossings below x + 0.5. With crossings 3.2 and 7.8, x 5 has
            // one crossing to its left and is inside, while x 8 has two and is outside.
            r.inside[y][x] = (left - crossings.begin()) % 2 == 1;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint a = points[i], b = points[(i + 1) % n];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // Four samples per unit of length, plus one, keep neighbouring samples at most a quarter
        // pixel apart. An edge of length 10 gets 41 intervals, so 42 sample points.
        const int samples = static_cast<int>(length * 4) + 1;
        for (int s = 0; s <= samples; ++s) {
            const double t = static_cast<double>(s) / samples;
            const int px = static_cast<int>(std::floor(a.x + t * (b.x - a.x)));
            const int py = static_cast<int>(std::floor(a.y + t * (b.y - a.y)));
            // The offsets -2 to 1 mark a 4 by 4 block around the pixel under each sample, clipped
            // to the picture.
            for (int dy = -2; dy <= 1; ++dy) {
                for (int dx = -2; dx <= 1; ++dx) {
                    if (px + dx >= 0 && px + dx < kSeite && py + dy >= 0 && py + dy < kSeite) {
                        r.nearEdge[py + dy][px + dx] = true;
                    }
                }
            }
        }
    }
    return r;
}

class PictureTest : public ::testing::Test {
protected:
    // Every test starts from a reset, so the canvas already holds the maroon background.
    void SetUp() override { umriss.UmrissZuruecksetzen(); }

    ImageCanvas canvas;
    Umriss umriss{canvas};
};

TEST_F(PictureTest, ResetPaintsEveryPixelMaroon)
{
    umriss.UmrissSchritt(1);
    umriss.UmrissSchritt(2);
    umriss.UmrissZuruecksetzen();
    const QImage& image = canvas.image();
    ASSERT_EQ(image.size(), QSize(kSeite, kSeite));
    for (int y = 0; y < kSeite; ++y) {
        for (int x = 0; x < kSeite; ++x) {
            ASSERT_EQ(image.pixel(x, y), qRgb(128, 0, 0)) << x << ',' << y;
        }
    }
}

TEST_F(PictureTest, EachDrawingStepShowsTheCreamOutlineOnMaroon)
{
    for (std::uint32_t n = 1; n <= 6; ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        umriss.UmrissSchritt(n);
        const Reference r = reference(umriss.Eckpunkte());
        const QImage& image = canvas.image();
        int mismatches = 0;
        for (int y = 0; y < kSeite; ++y) {
            for (int x = 0; x < kSeite; ++x) {
                const QRgb pixel = image.pixel(x, y);
                ASSERT_TRUE(pixel == qRgb(128, 0, 0) || pixel == qRgb(255, 251, 240))
                    << x << ',' << y << " has another colour";
                // Pixels near an edge are skipped, because rasterisers may differ there.
                // Everywhere else, cream must coincide exactly with inside.
                if (!r.nearEdge[y][x] && (pixel == qRgb(255, 251, 240)) != r.inside[y][x]) {
                    ++mismatches;
                }
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(PictureTest, StepsAfterSixLeaveThePictureAlone)
{
    for (std::uint32_t n = 1; n <= 6; ++n) {
        umriss.UmrissSchritt(n);
    }
    // copy() detaches the snapshot. The reference from image() would otherwise follow steps 7 to
    // 36 and always equal itself.
    const QImage after6 = canvas.image().copy();
    for (std::uint32_t n = 7; n <= 36; ++n) {
        umriss.UmrissSchritt(n);
    }
    EXPECT_EQ(canvas.image(), after6);
}

} // namespace
} // namespace zackenstern
