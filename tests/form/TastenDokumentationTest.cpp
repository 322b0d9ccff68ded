// The README's table of keys and both manual pages' lists of keys name every entry of kMenues
// that has a key, with all its keys and its text, in the order of kMenues, and no entry more;
// and what they say of keys elsewhere in their sections on using the window names only keys
// that some entry has.

#include "form/Fenster.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zackenstern {
namespace {

// How a document writes keys and menus. The German manual page writes keys as the menus show
// them; the English documents in English, indexed by Taste as kTastenNamen is.
struct Sprache {
    std::array<std::string_view, kTastenNamen.size()> tasten;
    std::string_view strg;
    std::string_view imMenue;    // before an entry of a menu: ", menu Animation → neu"
    std::string_view aufLeiste;  // before a command on the menu bar: ", menu bar Anleitung"
};

constexpr Sprache kEnglisch{{"", "F1", "F2", "F3", "F4", "F11", "Esc", "S", "P", "A", "Space", "Page Down", "Right",
                             "+", "=", "-", "0"},
                            "Ctrl",
                            ", menu ",
                            ", menu bar "};
constexpr Sprache kDeutsch = [] {
    Sprache s{{}, kStrgGezeigt, ", Menü ", ", Menüleiste "};
    for (const TastenName& t : kTastenNamen) {
        s.tasten[static_cast<std::size_t>(t.taste)] = t.gezeigt;
    }
    return s;
}();

std::string geschrieben(const Sprache& sprache, Kuerzel kuerzel)
{
    std::string text = kuerzel.strg ? std::string(sprache.strg) + "+" : std::string();
    return text + std::string(sprache.tasten[static_cast<std::size_t>(kuerzel.taste)]);
}

// Every key of the entry, the shown one first: "Space, Page Down, Right".
std::string tastenVon(const Sprache& sprache, const MenueEintrag& m)
{
    std::string text = geschrieben(sprache, m.kuerzel);
    for (const Kuerzel& k : m.auchTasten) {
        if (k.taste != Taste::Keine) {
            text += ", " + geschrieben(sprache, k);
        }
    }
    return text;
}

// "Animation → neu", or "Anleitung" for a command on the menu bar.
std::string eintragText(const MenueEintrag& m)
{
    for (const MenueEintrag& menue : kMenues) {
        if (!m.menue.empty() && menue.name == m.menue) {
            return std::string(menue.text) + " → " + std::string(m.text);
        }
    }
    return std::string(m.text);
}

std::vector<const MenueEintrag*> mitTaste()
{
    std::vector<const MenueEintrag*> eintraege;
    for (const MenueEintrag& m : kMenues) {
        if (m.kuerzel.taste != Taste::Keine) {
            eintraege.push_back(&m);
        }
    }
    return eintraege;
}

// Every key any entry has, as `sprache` writes it.
std::set<std::string> alleTasten(const Sprache& sprache)
{
    std::set<std::string> tasten;
    for (const MenueEintrag* m : mitTaste()) {
        tasten.insert(geschrieben(sprache, m->kuerzel));
        for (const Kuerzel& k : m->auchTasten) {
            if (k.taste != Taste::Keine) {
                tasten.insert(geschrieben(sprache, k));
            }
        }
    }
    return tasten;
}

// The keys that a text names where they cannot be taken for words: function keys, Esc, and
// Ctrl (Strg) with a key.
std::vector<std::string> genannteTasten(const std::string& text)
{
    const auto alnum = [&](std::size_t i) {
        return i < text.size() && std::isalnum(static_cast<unsigned char>(text[i])) != 0;
    };
    std::vector<std::string> tasten;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && alnum(i - 1)) {
            continue;
        }
        std::size_t ende = i;
        if (text[i] == 'F') {
            for (ende = i + 1; ende < text.size() && std::isdigit(static_cast<unsigned char>(text[ende])) != 0; ++ende) {
            }
            ende = ende > i + 1 ? ende : i;
        } else if (text.compare(i, 3, "Esc") == 0) {
            ende = i + 3;
        } else if (text.compare(i, 5, "Ctrl+") == 0 || text.compare(i, 5, "Strg+") == 0) {
            ende = text.find_first_of(" \t\n,;:.)", i + 5);
            ende = ende == std::string::npos ? text.size() : ende;
            ende = ende > i + 5 ? ende : i;
        }
        if (ende > i && !alnum(ende)) {
            tasten.push_back(text.substr(i, ende - i));
            i = ende - 1;
        }
    }
    return tasten;
}

std::vector<std::string> zeilen(const char* pfad)
{
    std::ifstream datei(std::string(ZACKENSTERN_SOURCE_DIR "/") + pfad);
    EXPECT_TRUE(datei) << pfad;
    std::vector<std::string> ergebnis;
    for (std::string zeile; std::getline(datei, zeile);) {
        ergebnis.push_back(zeile);
    }
    return ergebnis;
}

// A line of roff as a reader sees it: a font macro's arguments joined (.B and .I with spaces,
// the alternating ones such as .BR without), the escapes the pages use written out, and the
// three dots the pages write for an ellipsis as the menus' "…". Other requests read as empty.
std::string gelesen(const std::string& zeile)
{
    std::string text = zeile;
    if (zeile.starts_with('.')) {
        const std::size_t ende = zeile.find(' ');
        const std::string makro = zeile.substr(1, ende == std::string::npos ? std::string::npos : ende - 1);
        if (ende == std::string::npos || makro.find_first_not_of("BIR") != std::string::npos) {
            return {};
        }
        std::vector<std::string> argumente;
        bool inAnfuehrung = false;
        bool neu = true;
        for (std::size_t i = ende; i < zeile.size(); ++i) {
            const char c = zeile[i];
            if (c == '"') {
                inAnfuehrung = !inAnfuehrung;
                if (neu) {
                    argumente.emplace_back();
                    neu = false;
                }
            } else if (c == ' ' && !inAnfuehrung) {
                neu = true;
            } else {
                if (neu) {
                    argumente.emplace_back();
                    neu = false;
                }
                argumente.back() += c;
            }
        }
        text.clear();
        for (const std::string& a : argumente) {
            text += (makro.size() == 1 && !text.empty() ? " " : "") + a;
        }
    }
    for (const auto& [escape, zeichen] :
         std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"\\-", "-"}, {"\\(->", "→"}, {"\\(mu", "×"}, {"\\(di", "÷"}, {"\\&", ""}, {"\\fI", ""},
             {"\\fP", ""}, {"\\fR", ""}, {"\\fB", ""}, {"\\ ", " "}, {"...", "…"}}) {
        for (std::size_t p = text.find(escape); p != std::string::npos; p = text.find(escape, p + zeichen.size())) {
            text.replace(p, escape.size(), zeichen);
        }
    }
    return text;
}

TEST(TastenDokumentation, ReadmeTableListsEveryEntryWithItsKeys)
{
    std::vector<std::string> erwartet;
    for (const MenueEintrag* m : mitTaste()) {
        erwartet.push_back(tastenVon(kEnglisch, *m) + " | " + eintragText(*m));
    }

    std::vector<std::string> tabelle;
    std::string abschnitt;
    bool imAbschnitt = false;
    bool inTabelle = false;
    for (const std::string& zeile : zeilen("README.md")) {
        if (zeile.starts_with("## ")) {
            imAbschnitt = zeile == "## Using it";
            continue;
        }
        if (!imAbschnitt) {
            continue;
        }
        if (zeile.starts_with("| keys | entry |")) {
            inTabelle = true;
            continue;
        }
        if (inTabelle && zeile.starts_with("| ") && !zeile.starts_with("|---")) {
            // The first two cells: the keys and the entry.
            const std::size_t zweite = zeile.find(" | ", 2);
            const std::size_t dritte = zeile.find(" | ", zweite + 3);
            tabelle.push_back(zeile.substr(2, dritte - 2));
            continue;
        }
        inTabelle = inTabelle && zeile.starts_with("|");
        abschnitt += zeile + "\n";
    }
    EXPECT_EQ(tabelle, erwartet);

    const std::set<std::string> bekannt = alleTasten(kEnglisch);
    for (const std::string& taste : genannteTasten(abschnitt)) {
        EXPECT_TRUE(bekannt.contains(taste)) << "README.md, \"Using it\", names " << taste << ", which no entry has";
    }
}

TEST(TastenDokumentation, ManualPagesListEveryEntryWithItsKeys)
{
    struct Seite {
        const char* pfad;
        const Sprache& sprache;
        std::string_view abschnitt; // the section on using the window
    };
    for (const Seite& s : {Seite{"packaging/man/zackenstern.1", kEnglisch, ".SS \"Using the window\""},
                           Seite{"packaging/man/de/zackenstern.1", kDeutsch, ".SS \"Bedienung\""}}) {
        std::vector<std::string> erwartet;
        for (const MenueEintrag* m : mitTaste()) {
            erwartet.push_back(tastenVon(s.sprache, *m) + std::string(m->menue.empty() ? s.sprache.aufLeiste : s.sprache.imMenue) +
                               eintragText(*m));
        }

        // The tags of the section's paragraphs that name a menu entry.
        std::vector<std::string> marken;
        std::string abschnitt;
        bool imAbschnitt = false;
        bool marke = false;
        for (const std::string& zeile : zeilen(s.pfad)) {
            if (zeile.starts_with(".SS") || zeile.starts_with(".SH")) {
                imAbschnitt = zeile == s.abschnitt;
                continue;
            }
            if (!imAbschnitt) {
                continue;
            }
            const std::string text = gelesen(zeile);
            abschnitt += text + "\n";
            if (marke && (text.find(s.sprache.imMenue) != std::string::npos ||
                          text.find(s.sprache.aufLeiste) != std::string::npos)) {
                marken.push_back(text);
            }
            marke = zeile == ".TP";
        }

        // A tag may go on after its entry (", or a click on the picture").
        ASSERT_EQ(marken.size(), erwartet.size()) << s.pfad;
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            EXPECT_TRUE(marken[i] == erwartet[i] || marken[i].starts_with(erwartet[i] + ", "))
                << s.pfad << ": \"" << marken[i] << "\" where the menus have \"" << erwartet[i] << "\"";
        }

        const std::set<std::string> bekannt = alleTasten(s.sprache);
        for (const std::string& taste : genannteTasten(abschnitt)) {
            EXPECT_TRUE(bekannt.contains(taste)) << s.pfad << " names " << taste << ", which no entry has";
        }
    }
}

// A document's names for the keys: every key but "none" has one, and no two keys share one.
TEST(TastenDokumentation, EveryKeyHasItsOwnName)
{
    for (const Sprache* sprache : {&kEnglisch, &kDeutsch}) {
        std::set<std::string_view> namen;
        for (std::size_t i = 1; i < sprache->tasten.size(); ++i) {
            EXPECT_FALSE(sprache->tasten[i].empty()) << "key " << i;
            EXPECT_TRUE(namen.insert(sprache->tasten[i]).second) << sprache->tasten[i];
        }
    }
}

} // namespace
} // namespace zackenstern
