#pragma once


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

// Runs the handler of `action`. A click on a hidden label (the OK label is hidden with its
// panel) is not delivered and does nothing. Exceptions from the handler propagate.
void perform(TForm1& form, UserAction action);

} // namespace zackenstern
