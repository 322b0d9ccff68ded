#pragma once

#include <emscripten/val.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

// The page's objects and arrays, made in C++ through embind's emscripten::val: each is a plain
// JavaScript value the page reads as it is, with no text in between to parse.

namespace zackenstern::web {

using emscripten::val;

// A text as JavaScript reads it. Through std::string, which embind hands over as UTF-8; a
// `const char*` it would read as Latin-1, and the umlauts would be lost.
inline val text(std::string_view text)
{
    return val(std::string(text));
}

// A property's name as a JavaScript string, made once per name and kept: made anew for every
// property, the names cost more than the values, most of all at start, when the page builds its
// description. `name` lies in static storage (a literal, a name from the form's tables).
inline const val& schluessel(std::string_view name)
{
    static std::unordered_map<std::string_view, val> schluessel;
    auto it = schluessel.find(name);
    if (it == schluessel.end()) {
        it = schluessel.emplace(name, val(std::string(name))).first;
    }
    return it->second;
}

// A position in pixels, to a thousandth: the chart's coordinates need no more, and the page
// draws them exactly as it did when they came as text.
inline val mass(double wert)
{
    return val(std::round(wert * 1000.0) / 1000.0);
}

// The array of `f(x)` for each x in `werte`, in their order.
template <typename Werte, typename F>
val liste(const Werte& werte, F&& f)
{
    val array = val::array();
    int i = 0;
    for (const auto& x : werte) {
        array.set(i++, f(x));
    }
    return array;
}

} // namespace zackenstern::web
