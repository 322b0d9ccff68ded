/*
 * Serves tests as a Canvas that draws nothing: each call appends one text line to log, so a test
 * can compare the exact sequence of calls, while polygon also copies its points into lastPolygon,
 * replacing those of the previous polygon.
 */
#pragma once

#include "geometry/Canvas.h"

#include <string>
#include <vector>

namespace zackenstern::testing {

// Records every call as one line of text, and the points of the last polygon.
class RecordingCanvas final : public Canvas {
public:
    void setFillColor(TColor c) override { log.push_back("fill " + hex(c)); }
    void setPenColor(TColor c) override { log.push_back("pen " + hex(c)); }
    void setPenWidth(int w) override { log.push_back("width " + std::to_string(w)); }
    void rectangle(int x1, int y1, int x2, int y2) override
    {
        log.push_back("rectangle " + std::to_string(x1) + ' ' + std::to_string(y1) + ' '
                      + std::to_string(x2) + ' ' + std::to_string(y2));
    }
    void polygon(std::span<const TPoint> points) override
    {
        log.push_back("polygon " + std::to_string(points.size()));
        lastPolygon.assign(points.begin(), points.end());
    }

    std::vector<std::string> log;
    std::vector<TPoint> lastPolygon;

private:
    // Writes the low 24 bits as six uppercase hex digits, highest nibble first, shifting by 20,
    // 16, …, 0; 0x00FF8040 becomes "0xFF8040", and any higher bits are dropped.
    static std::string hex(TColor c)
    {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string s = "0x";
        for (int shift = 20; shift >= 0; shift -= 4) {
            s += kDigits[(c >> shift) & 0xF];
        }
        return s;
    }
};

} // namespace zackenstern::testing
