#pragma once

#include "form/Ansicht.h"

#include <QObject>

#include <memory>

class QWidget;

namespace zackenstern {

class Bedienung;
class Exports;
class LupeWindow;
class MenuActions;
class TForm1;
class VerlaufWindow;

// The main window's secondary windows, "Verlauf" and the magnifier, each made at its first
// opening and kept, hidden, once closed, and the exports they share with the main window. They
// are open as the view says (Ansicht::offen); a window the user closes is reported to the
// Bedienung, which owns that state.
class SecondaryWindows final : public QObject {
    Q_OBJECT

public:
    // All but `main` must outlive this; `main` is the windows' parent.
    SecondaryWindows(QWidget& main, TForm1& form, Bedienung& bedienung, const MenuActions& menu);
    ~SecondaryWindows() override;

    VerlaufWindow& verlauf();
    LupeWindow& lupe();
    Exports& exports();
    // Brings `fenster` to the front, made and shown where it was not.
    void zeigen(Nebenfenster fenster);
    // Shows the form's state and the view in the windows made so far.
    void apply();
    // Closes the magnifier with the main window.
    void closeLupe();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& main_;
    TForm1& form_;
    Bedienung& bedienung_;
    const MenuActions& menu_;
    std::unique_ptr<Exports> exports_;
    VerlaufWindow* verlauf_ = nullptr;
    LupeWindow* lupe_ = nullptr;
};

} // namespace zackenstern
