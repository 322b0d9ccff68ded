#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zackenstern {

// The bytes of a PNG file of `breite` x `hoehe` pixels, `pixels` row by row from the top, each
// 0x..RRGGBB (the top byte is ignored): 8-bit RGB, not interlaced, with a pHYs chunk of
// `punkteJeMeter` pixels per metre on both axes. The image data is compressed by this writer's
// own deflate (each row filtered by the filter that leaves the smallest sum of magnitudes,
// then runs and repeats found within the last 32 KiB, coded with Huffman codes made for each
// block), so the same pixels make the same bytes on every processor and in every build.
std::string pngDatei(std::span<const std::uint32_t> pixels, int breite, int hoehe, std::uint32_t punkteJeMeter);

} // namespace zackenstern
