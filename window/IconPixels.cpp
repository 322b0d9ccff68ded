// Build step: writes the window's icon as C++ arrays of pixels, so that the program shows it
// without decoding a PNG at start-up.
// usage: zackenstern-icon-pixels OUTPUT.h SQUARE.png...
//
// Each PNG becomes one size of the icon, in the order given: its pixels in premultiplied ARGB
// (QImage::Format_ARGB32_Premultiplied), one 32-bit value per pixel, row by row, as the window
// system's pixmaps hold them.

#include <cstdio>
#include <fstream>
#include <string>

#include <QImage>
#include <QImageReader>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zackenstern-icon-pixels OUTPUT.h SQUARE.png...\n");
        return 2;
    }
    std::string sizes;
    std::string arrays;
    char hex[16];
    for (int i = 2; i < argc; ++i) {
        QImageReader reader(QString::fromLocal8Bit(argv[i]), "png");
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "zackenstern-icon-pixels: %s: %s\n", argv[i],
                         image.isNull() ? qPrintable(reader.errorString()) : "not square");
            return 1;
        }
        const std::string side = std::to_string(image.width());
        arrays += "inline constexpr std::uint32_t kPixel" + side + "[" + side + " * " + side + "] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            arrays += "\n   ";
            for (int x = 0; x < image.width(); ++x) {
                std::snprintf(hex, sizeof hex, " 0x%08x,", row[x]);
                arrays += hex;
            }
        }
        arrays += "\n};\n";
        sizes += "    {" + side + ", kPixel" + side + "},\n";
    }

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// Made by zackenstern-icon-pixels from the icon's PNGs; do not edit.\n"
           "#pragma once\n\n#include <array>\n#include <cstdint>\n\n"
           "namespace zackenstern::programmicon {\n\n"
        << arrays
        << "\n// One size of the icon: `seite` by `seite` pixels in premultiplied ARGB, row by row.\n"
           "struct Groesse {\n    int seite;\n    const std::uint32_t* pixel;\n};\n\n"
           "inline constexpr std::array<Groesse, "
        << argc - 2 << "> kGroessen{{\n"
        << sizes << "}};\n\n} // namespace zackenstern::programmicon\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "zackenstern-icon-pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
