#include "window/SecondaryWindows.h"

#include "form/Bedienung.h"
#include "window/Exports.h"
#include "window/LupeWindow.h"
#include "window/MenuActions.h"
#include "window/VerlaufWindow.h"

#include <QEvent>
#include <QWidget>

namespace zackenstern {

SecondaryWindows::SecondaryWindows(QWidget& main, TForm1& form, Bedienung& bedienung, const MenuActions& menu)
    : QObject(&main), main_(main), form_(form), bedienung_(bedienung), menu_(menu)
{
}

SecondaryWindows::~SecondaryWindows() = default;

Exports& SecondaryWindows::exports()
{
    if (!exports_) {
        exports_ = std::make_unique<Exports>(form_);
    }
    return *exports_;
}

VerlaufWindow& SecondaryWindows::verlauf()
{
    if (!verlauf_) {
        verlauf_ = new VerlaufWindow(form_, exports(), &main_);
        verlauf_->setZoom(bedienung_.ansicht().stufe());
        menu_.addWindowKeysTo(*verlauf_);
        verlauf_->installEventFilter(this); // for its closing
    }
    return *verlauf_;
}

LupeWindow& SecondaryWindows::lupe()
{
    if (!lupe_) {
        lupe_ = new LupeWindow(form_, exports(), &main_);
        lupe_->setZoom(bedienung_.ansicht().stufe());
        menu_.addWindowKeysTo(*lupe_);
        lupe_->installEventFilter(this); // for its closing
    }
    return *lupe_;
}

void SecondaryWindows::zeigen(Nebenfenster fenster)
{
    QWidget* shown = nullptr;
    switch (fenster) {
    case Nebenfenster::Verlauf:
        verlauf().sync();
        shown = verlauf_;
        break;
    case Nebenfenster::Lupe:
        shown = &lupe();
        break;
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void SecondaryWindows::apply()
{
    const Ansicht& ansicht = bedienung_.ansicht();
    // Full screen is the main window's alone: these keep the zoom step.
    if (verlauf_ != nullptr) {
        verlauf_->setZoom(ansicht.stufe());
        verlauf_->sync();
        verlauf_->setVisible(ansicht.offen(Nebenfenster::Verlauf));
    }
    if (lupe_ != nullptr) {
        lupe_->setZoom(ansicht.stufe());
        lupe_->sync();
        lupe_->setVisible(ansicht.offen(Nebenfenster::Lupe));
    }
}

void SecondaryWindows::closeLupe()
{
    if (lupe_ != nullptr) {
        lupe_->close();
    }
}

bool SecondaryWindows::eventFilter(QObject* watched, QEvent* event)
{
    // Closed by its close button or its Esc, or hidden by anyone: the view has it closed, so
    // that the window is open exactly as the view says. (A desktop that minimises the windows
    // hides them only on the screen; they stay visible to Qt.)
    if (event->type() == QEvent::Hide && (watched == verlauf_ || watched == lupe_)
        && !static_cast<QWidget*>(watched)->isVisible()) {
        bedienung_.geschlossen(watched == verlauf_ ? Nebenfenster::Verlauf : Nebenfenster::Lupe);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zackenstern
