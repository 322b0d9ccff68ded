#pragma once

#include "geometry/Bildform.h"
#include "geometry/TPoint.h"

#include <span>
#include <string>
#include <string_view>

namespace zackenstern {

// The picture as an SVG document of kBildSeite x kBildSeite units that scales to any size: the
// maroon square and, unless `ecken` is empty, one cream polygon whose points are exactly
// `ecken` in their order (closed back to the first), filled by the even-odd rule and outlined
// with a pen one unit wide, as the picture draws it. In the outline form the polygon is not
// filled, only outlined (kBildformFarben gives the colours and the line's width). UTF-8.
std::string umrissSvg(std::span<const TPoint> ecken, Bildform form = Bildform::Fenster);

// The document umrissSvg writes, for a square of `seite` x `seite` units and the polygon whose
// points attribute is `punkte` ("x,y x,y ..."), in `farben`; an empty `punkte` writes no
// polygon, and a `linienbreite` of 0 no outline.
std::string polygonSvg(int seite, std::string_view punkte, const BildformFarben& farben);

} // namespace zackenstern
