#include "platform/web/WebCanvas.h"

#include "geometry/Umriss.h"

namespace zackenstern::web {

namespace {

// A reset's rectangle and one polygon through the whole outline buffer: what one handler draws
// at most. Reserved once, so a step allocates nothing.
constexpr std::size_t kPlatz = 8 + 5 + 2 * Umriss::kEintraege;

} // namespace

WebCanvas::WebCanvas()
{
    records_.reserve(kPlatz);
}

void WebCanvas::kopf(std::int32_t art)
{
    records_.push_back(art);
    records_.push_back(static_cast<std::int32_t>(fill_));
    records_.push_back(static_cast<std::int32_t>(pen_));
    records_.push_back(penWidth_);
}

void WebCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    // A rectangle over the whole picture hides everything drawn before it: the page need not
    // replay that, and the list stays within its reserve.
    if (x1 <= 0 && y1 <= 0 && x2 >= kBildSeite && y2 >= kBildSeite) {
        records_.clear();
    }
    kopf(kRechteck);
    records_.insert(records_.end(), {x1, y1, x2, y2});
}

void WebCanvas::polygon(std::span<const TPoint> points)
{
    kopf(kPolygon);
    records_.push_back(static_cast<std::int32_t>(points.size()));
    for (const TPoint& p : points) {
        records_.push_back(p.x);
        records_.push_back(p.y);
    }
}

} // namespace zackenstern::web
