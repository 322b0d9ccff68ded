// Writes the page's colours as CSS custom properties to standard output: the window's colours
// from its description, for the style sheet to take all its colours from. The build puts them
// at the head of the page's style sheet, so the page shows them from its first paint, before
// the engine has started, in the notices shown when it cannot start, and without JavaScript.
// The build runs it under node, as it does the manifest's writer.

#include "form/Fenster.h"
#include "geometry/TColor.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace zackenstern;

struct Farbe {
    std::string_view name; // the custom property, without its "--"
    TColor farbe;
};

// The window's ground, a figure panel's ground, the texts, and a panel's bevel light and shadow.
constexpr Farbe kFarben[] = {
    {"grund", kFarbeGrund},
    {"panel", kFarbePanel},
    {"text", kFarbeText},
    {"bevel-hell", kFarbeBevelHell},
    {"bevel-schatten", kFarbeBevelSchatten},
};

} // namespace

int main()
{
    std::string css = "/* The window's colours, written by the build from form/Fenster.h. */\n:root {\n";
    for (const Farbe& f : kFarben) {
        css += "  --" + std::string(f.name) + ": " + cssFarbe(f.farbe) + ";\n";
    }
    css += "}\n\n";
    std::fputs(css.c_str(), stdout);
    return 0;
}
