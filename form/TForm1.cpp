#include "form/TForm1.h"

#include "form/EventPump.h"
#include "form/Timer.h"
#include "geometry/Umriss.h"
#include "statistics/Kennzahlen.h"

#include <string>

namespace zackenstern {

namespace {

std::string schrittBeschriftung(std::uint32_t k)
{
    return "Schritt " + std::to_string(k);
}

} // namespace

TForm1::TForm1(Umriss& umriss, Kennzahlen& kennzahlen, Timer& Timer1, EventPump& events)
    : umriss_(umriss), kennzahlen_(kennzahlen), timer1_(Timer1), events_(events)
{
}

void TForm1::FormCreate()
{
    NeueAnimation();
}

void TForm1::NeueAnimation()
{
    timer1_.stop();
    elements_.Label_Automatik.Caption = kAutomatikEin;
    elements_.Label_Schrittzahl.Caption = wieGebaut(Element::Label_Schrittzahl).Caption;
    anzahlSchritte_ = 0;
    kennzahlen_.KennzahlenZuruecksetzen(elements_.Werte);
    verlauf_.beginnen(elements_.Werte, kennzahlen_.werte());
    elements_.Label_Schritt.Caption = wieGebaut(Element::Label_Schritt).Caption;
    elements_.Label_Schritt.Visible = true;
    umriss_.UmrissZuruecksetzen();
}

void TForm1::MainMenu_SpielNeuClick()
{
    NeueAnimation();
}

void TForm1::Label_SchrittClick()
{
    // Beyond the last step the counts are no longer finite doubles: stepping ends for good.
    if (anzahlSchritte_ >= Kennzahlen::kLetzterSchritt) {
        schrittBeenden();
        return;
    }
    elements_.Panel_Anleitung_Visible = false;
    const std::uint32_t n = ++anzahlSchritte_;
    elements_.Label_Schrittzahl.Caption = std::to_string(n);
    umriss_.UmrissSchritt(n);
    kennzahlen_.KennzahlenSchritt(n, elements_.Werte);
    verlauf_.anfuegen(elements_.Werte, kennzahlen_.werte());
    if (n < kLetzterAngebotenerSchritt) {
        elements_.Label_Schritt.Caption = schrittBeschriftung(n + 1);
    } else {
        schrittBeenden();
    }
}

void TForm1::schrittBeenden()
{
    // The step label keeps its last caption while hidden.
    elements_.Label_Schritt.Visible = false;
    timer1_.stop();
}

void TForm1::Label_AutomatikClick()
{
    // The mode lives in the label's text alone: it names what a click does.
    if (elements_.Label_Automatik.Caption == kAutomatikEin) {
        elements_.Label_Automatik.Caption = kAutomatikAus;
        timer1_.start(); // may throw; the panel and the step label then stay as they are
        elements_.Panel_Anleitung_Visible = false;
        elements_.Label_Schritt.Visible = false;
    } else {
        elements_.Label_Automatik.Caption = kAutomatikEin;
        timer1_.stop();
        elements_.Label_Schritt.Visible = true;
    }
}

void TForm1::Timer1Timer()
{
    // Whatever the waiting events change, the tick's step follows.
    events_.processWaitingEvents();
    Label_SchrittClick();
}

void TForm1::MainMenu_AnleitungClick()
{
    elements_.Panel_Anleitung_Visible = true;
}

void TForm1::Label_AnleitungOKClick()
{
    elements_.Panel_Anleitung_Visible = false;
}

void TForm1::Label_MouseEnter(KlickLabel Sender)
{
    const KlickLabelEintrag& label = eintrag(Sender);
    (elements_.*label.zustand).Color = label.hell;
}

void TForm1::Label_MouseLeave(KlickLabel Sender)
{
    const KlickLabelEintrag& label = eintrag(Sender);
    (elements_.*label.zustand).Color = label.farbe();
}

} // namespace zackenstern
