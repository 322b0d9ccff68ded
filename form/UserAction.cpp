/*
 * Delivers a scripted UserAction as the window would: a label click runs only if that label is
 * visible in the elements as they stand before the handler, while both menu actions always run.
 */
#include "form/UserAction.h"

#include "form/TForm1.h"

namespace zackenstern {

void perform(TForm1& form, UserAction action)
{
    const FormElements& e = form.elements();
    switch (action) {
    case UserAction::Neu:
        form.MainMenu_SpielNeuClick();
        break;
    case UserAction::Schritt:
        if (e.Label_Schritt.Visible) {
            form.Label_SchrittClick();
        }
        break;
    case UserAction::Automatik:
        if (e.Label_Automatik.Visible) {
            form.Label_AutomatikClick();
        }
        break;
    case UserAction::Anleitung:
        form.MainMenu_AnleitungClick();
        break;
    case UserAction::AnleitungOK:
        // The OK label counts as visible only together with its panel.
        if (e.Panel_Anleitung_Visible && e.Label_AnleitungOK.Visible) {
            form.Label_AnleitungOKClick();
        }
        break;
    }
}

} // namespace zackenstern
