#pragma once

#include "form/FormElements.h"
#include "geometry/BildDatei.h"
#include "statistics/Verlauf.h"

#include <cstdint>
#include <string_view>

namespace zackenstern {

class EventPump;
class Kennzahlen;
class Timer;
class Umriss;

// The logic of the program's one window: the step counter, the state of the elements the
// handlers write, and the handlers themselves. It knows nothing of widgets; the shell delivers
// events to the handlers and shows `elements()` afterwards.
//
// Handlers run to completion. A PlatformError thrown by the timer ends the handler where it
// stands; the caller reports it and carries on. Only `Timer1Timer` lets other events run.
class TForm1 final {
public:
    // The last step that stepping offers; later steps come only through automatic mode.
    static constexpr std::uint32_t kLetzterAngebotenerSchritt = 36;

    static constexpr std::string_view kAutomatikEin = eintrag(Element::Label_Automatik).text;
    static constexpr std::string_view kAutomatikAus = "Automatik aus";

    // All four must outlive the form.
    TForm1(Umriss& umriss, Kennzahlen& kennzahlen, Timer& Timer1, EventPump& events);

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Called once, after the window is built and before it is first shown.
    void FormCreate();
    // Back to the ready state; leaves the instruction panel and the highlight colours alone.
    void NeueAnimation();
    void MainMenu_SpielNeuClick();

    // One step, whatever the state. Past the last exact step it only ends stepping again.
    void Label_SchrittClick();

    void Label_AutomatikClick();
    void Timer1Timer();

    void MainMenu_AnleitungClick();
    void Label_AnleitungOKClick();

    // The pointer entered or left the clickable label `Sender`: its highlight colour, or its
    // colour as the window is built.
    void Label_MouseEnter(KlickLabel Sender);
    void Label_MouseLeave(KlickLabel Sender);

    const FormElements& elements() const { return elements_; }
    std::uint32_t AnzahlSchritte() const { return anzahlSchritte_; }
    // Every step since the last reset, with the texts the value labels showed after it.
    const Verlauf& verlauf() const { return verlauf_; }
    // The figures, and the separators of the texts made from now on.
    const Kennzahlen& kennzahlen() const { return kennzahlen_; }
    // The outline after the latest step.
    const Umriss& umriss() const { return umriss_; }
    // What the picture shows now, for a front end that draws it afresh or saves it.
    Bildinhalt bildinhalt() const { return {anzahlSchritte_}; }

private:
    void schrittBeenden();

    Umriss& umriss_;
    Kennzahlen& kennzahlen_;
    Timer& timer1_;
    EventPump& events_;
    FormElements elements_;
    std::uint32_t anzahlSchritte_ = 0;
    Verlauf verlauf_;
};

} // namespace zackenstern
