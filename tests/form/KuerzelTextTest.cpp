// Texts that name a key take it from kMenues, written as the menus show it.

#include "form/Ansicht.h"
#include "form/Fenster.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zackenstern {
namespace {

TEST(KuerzelText, WritesAShortcutAsTheMenusShowIt)
{
    struct Fall {
        Kuerzel kuerzel;
        std::string_view text;
    };
    for (const Fall& f : {Fall{{Taste::F11}, "F11"}, Fall{{Taste::Escape}, "Esc"}, Fall{{Taste::S, true}, "Strg+S"},
                          Fall{{Taste::Plus, true}, "Strg++"}, Fall{{Taste::Leertaste}, "Leertaste"},
                          Fall{{Taste::BildAb, true}, "Strg+Bild ab"}, Fall{{}, ""}}) {
        const auto text = kuerzelText(f.kuerzel);
        EXPECT_TRUE(text.passt) << f.text;
        EXPECT_EQ(text.text(), f.text);
    }
}

TEST(KuerzelText, FindsTheKeyOfACommand)
{
    EXPECT_EQ(kuerzelVon(Befehl::Vollbild).taste, Taste::F11);
    EXPECT_EQ(kuerzelVon(Befehl::BildSpeichern).taste, Taste::S);
    EXPECT_TRUE(kuerzelVon(Befehl::BildSpeichern).strg);
    // "Als PDF speichern …" has no key; no entry runs Menue with one.
    EXPECT_EQ(kuerzelVon(Befehl::AlsPdf).taste, Taste::Keine);
    EXPECT_EQ(kuerzelVon(Befehl::Menue).taste, Taste::Keine);
}

TEST(KuerzelText, KeepsWhatFitsAndSaysWhenAPartDoesNot)
{
    FesterText<8> text;
    text << "Strg" << "+";
    EXPECT_TRUE(text.passt);
    text << "Bild ab";
    EXPECT_FALSE(text.passt);
    EXPECT_EQ(text.text(), "Strg+");
    text << "S";
    EXPECT_EQ(text.text(), "Strg+S");
}

// The full-screen hint names the keys of "Vollbild" and "beenden", as it always read.
TEST(KuerzelText, FullScreenHintNamesTheEntriesKeys)
{
    EXPECT_EQ(kVollbildHinweis, "Vollbild – mit F11 oder Esc zurück zum Fenster");
}

} // namespace
} // namespace zackenstern
