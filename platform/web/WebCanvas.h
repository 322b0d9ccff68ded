#pragma once

#include "geometry/Canvas.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zackenstern::web {

// The picture as a list of drawing records for the page to replay on its HTML canvas. Each
// record carries the drawing state it was made with, so the page replays it without state of
// its own:
//   kRechteck, fill, pen, penWidth, x1, y1, x2, y2
//   kPolygon,  fill, pen, penWidth, n, x0, y0, ..., x(n-1), y(n-1)
// Colours are TColor values (0x00BBGGRR). The page takes the records after every handler and
// then calls `gelesen()`.
class WebCanvas final : public Canvas {
public:
    static constexpr std::int32_t kRechteck = 1;
    static constexpr std::int32_t kPolygon = 2;

    WebCanvas();

    void setFillColor(TColor color) override { fill_ = color; }
    void setPenColor(TColor color) override { pen_ = color; }
    void setPenWidth(int width) override { penWidth_ = width; }
    void rectangle(int x1, int y1, int x2, int y2) override;
    void polygon(std::span<const TPoint> points) override;

    const std::int32_t* daten() const { return records_.data(); }
    std::size_t laenge() const { return records_.size(); }
    // The page has replayed every record so far.
    void gelesen() { records_.clear(); }

private:
    void kopf(std::int32_t art);

    std::vector<std::int32_t> records_;
    TColor fill_ = 0;
    TColor pen_ = 0;
    int penWidth_ = 1;
};

} // namespace zackenstern::web
