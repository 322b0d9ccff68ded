#pragma once

namespace zackenstern {

// Makes the window's own kinds of widget known to screen readers: a clickable label is a button
// whose press action performs its click, the picture is a graphic and the history's chart a
// chart. Call once, after the application object exists.
void installAccessibility();

} // namespace zackenstern
