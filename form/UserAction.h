#pragma once

#include "form/Tabelle.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zackenstern {

class TForm1;

// What a user can do to the form without a window, each as the window delivers it.
enum class UserAction {
    Neu,         // menu "neu" or F2
    Schritt,     // click on Label_Schritt
    Automatik,   // click on Label_Automatik
    Anleitung,   // menu-bar command "Anleitung" or F1
    AnleitungOK, // click on Label_AnleitungOK
};

// The driver's script word for each action.
struct AktionName {
    UserAction aktion;
    std::string_view wort;
    std::string_view bedeutung; // for the driver's help, where no menu entry runs it
};

inline constexpr std::array<AktionName, 5> kAktionen{{
    {UserAction::Neu, "new", {}},
    {UserAction::Schritt, "step", "a click on the step label (nothing while it is hidden)"},
    {UserAction::Automatik, "auto", "a click on the automatic-mode label"},
    {UserAction::Anleitung, "help", {}},
    {UserAction::AnleitungOK, "ok",
     "a click on the instructions' \"OK\" (nothing while they are hidden)"},
}};

static_assert(inReihenfolge(kAktionen, &AktionName::aktion), "kAktionen must be in the order of UserAction");

// Runs the handler of `action`. A click on a hidden label (the OK label is hidden with its
// panel) is not delivered and does nothing. Exceptions from the handler propagate.
void perform(TForm1& form, UserAction action);

} // namespace zackenstern
