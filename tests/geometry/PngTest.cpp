#include "geometry/Png.h"

#include "geometry/BildDatei.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace zackenstern {
namespace {

// The PNG decoded by Qt (libpng and zlib, which check every chunk's CRC-32 and the stream's
// Adler-32) shows exactly the pixels and the resolution it was written with.
void expectDecodesTo(const std::string& png, std::span<const std::uint32_t> pixels, int breite, int hoehe,
                     std::uint32_t punkteJeMeter)
{
    const QImage bild = QImage::fromData(QByteArray::fromStdString(png), "PNG");
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.format(), QImage::Format_RGB32); // 8-bit RGB, no alpha
    ASSERT_EQ(bild.size(), QSize(breite, hoehe));
    EXPECT_EQ(bild.dotsPerMeterX(), static_cast<int>(punkteJeMeter));
    EXPECT_EQ(bild.dotsPerMeterY(), static_cast<int>(punkteJeMeter));
    int falsch = 0;
    for (int y = 0; y < hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < breite; ++x) {
            falsch += (zeile[x] & 0xFFFFFFu) != (pixels[static_cast<std::size_t>(y * breite + x)] & 0xFFFFFFu) ? 1 : 0;
        }
    }
    EXPECT_EQ(falsch, 0);
}

TEST(Png, ThePictureDecodesToItsPixelsAndResolution)
{
    const struct {
        std::uint32_t schritt;
        double ratio;
        Bildform form;
    } faelle[] = {{0, 1, Bildform::Fenster}, {6, 1.25, Bildform::Umriss}, {6, 4, Bildform::Fenster}};
    for (const auto& f : faelle) {
        SCOPED_TRACE("step " + std::to_string(f.schritt) + " ratio " + std::to_string(f.ratio));
        const Raster bild = bildNachSchritt({f.schritt}, f.ratio, f.form);
        const std::string png = bildPng(bild);
        expectDecodesTo(png, bild.pixels(), bild.seite(), bild.seite(), punkteJeMeter(f.ratio));
        EXPECT_EQ(png, bildPng({f.schritt}, f.ratio, f.form));
    }
}

// Pixels unlike the picture's: noise of very unequal frequencies, which leaves mostly literals
// (so more than one block) whose Huffman code would be longer than deflate allows; rows that
// repeat rows further up; a width whose rows are not a multiple of 4 bytes.
TEST(Png, AnyPixelsDecodeToThemselves)
{
    constexpr int kBreite = 301;
    constexpr int kHoehe = 203;
    std::vector<std::uint32_t> pixels(kBreite * kHoehe);
    std::uint64_t zufall = 88172645463325252u;
    const auto geometrisch = [&] { // k with probability (2/3)^k / 3
        std::uint32_t k = 0;
        for (; k < 60; ++k) {
            zufall ^= zufall << 13;
            zufall ^= zufall >> 7;
            zufall ^= zufall << 17;
            if (zufall % 3 == 0) {
                break;
            }
        }
        return k;
    };
    for (int y = 0; y < kHoehe; ++y) {
        for (int x = 0; x < kBreite; ++x) {
            const std::uint32_t farbe = y < 150 ? geometrisch() << 16 | (2 * geometrisch()) << 8 | (255 - geometrisch())
                                                : pixels[static_cast<std::size_t>((y - 140) * kBreite + x)];
            pixels[static_cast<std::size_t>(y * kBreite + x)] = 0xFF000000u | farbe;
        }
    }
    expectDecodesTo(pngDatei(pixels, kBreite, kHoehe, 2835), pixels, kBreite, kHoehe, 2835);
}

} // namespace
} // namespace zackenstern
