// Writes the web app manifest of the served page to standard output. Its name, description and
// colours come from the window's description, so that the installed app's title bar is the
// picture's maroon and its start screen the window's ground. The build runs it under node.
//
// usage: zackenstern-manifest [FILE SIZE]...
//   each pair an icon: its PNG's file name beside the manifest, and its side in pixels

#include "form/Fenster.h"
#include "geometry/TColor.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace zackenstern;

// The manifest writes its texts as they are, so none may need an escape in a JSON string.
constexpr bool ohneEscape(std::string_view text)
{
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}
static_assert(ohneEscape(kFenstertitel) && ohneEscape(kKurzbeschreibung));

std::string feld(std::string_view name, std::string_view wert)
{
    return "  \"" + std::string(name) + "\": \"" + std::string(wert) + "\",\n";
}

} // namespace

int main(int argc, char** argv)
{
    const auto ziffern = [](std::string_view text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    bool gueltig = argc % 2 == 1;
    std::string icons;
    for (int i = 1; gueltig && i < argc; i += 2) {
        const std::string datei = argv[i];
        const std::string seite = argv[i + 1];
        gueltig = ohneEscape(datei) && ziffern(seite);
        icons += icons.empty() ? "\n" : ",\n";
        icons += "    {\"src\": \"" + datei + "\", \"sizes\": \"" + seite + 'x' + seite + "\", \"type\": \"image/png\"}";
    }
    if (!gueltig) {
        std::fputs("usage: zackenstern-manifest [FILE SIZE]...\n", stderr);
        return 2;
    }

    // The page is the folder's index, so the app starts at the folder and is at home in all of it.
    std::string manifest = "{\n";
    manifest += feld("lang", "de");
    manifest += feld("dir", "ltr");
    manifest += feld("name", kFenstertitel);
    manifest += feld("short_name", kFenstertitel);
    manifest += feld("description", kKurzbeschreibung);
    manifest += feld("start_url", "./");
    manifest += feld("scope", "./");
    manifest += feld("display", "standalone");
    manifest += feld("theme_color", cssFarbe(eintrag(Element::Image1).farbe));
    manifest += feld("background_color", cssFarbe(eintrag(Element::Client).farbe));
    manifest += "  \"categories\": [\"education\"],\n";
    manifest += "  \"icons\": [" + icons + "\n  ]\n}\n";
    std::fputs(manifest.c_str(), stdout);
    return 0;
}
