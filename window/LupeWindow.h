#pragma once

#include "form/Ansicht.h"
#include "form/Lupe.h"
#include "window/FormWidgets.h"

#include <QPointF>
#include <QWidget>

#include <optional>

namespace zackenstern {

class Exports;
class PictureView;
class TForm1;

// The magnifier's window, its elements made by FormWidgets from kLupenElemente: the view, its
// buttons and keys, the choice of view and the explanation. Not modal. Every click and key goes to the Lupe (form/Lupe.h);
// afterwards the window shows the Lupe's state and draws lupenBild where its picture changed.
// It reads the main window's form and never changes it; the main window calls sync() after
// every handler of its own, so that the view follows the steps.
class LupeWindow final : public QWidget {
    Q_OBJECT

public:
    // `form` and `exports` must outlive the window; `parent` is the main window.
    LupeWindow(const TForm1& form, Exports& exports, QWidget* parent);

    // A click on the main window's picture at `wo`, where it shows the picture `seite` pixels
    // a side: that point becomes the centre.
    void imBildGeklickt(QPointF wo, double seite);

    // Shows the Lupe's state; while the window is shown, draws the view afresh where its
    // picture changed (a step, a reset, another zoom).
    void sync();

    // The main window's zoom in percent: places, sizes and fonts scale, the view is drawn at
    // that resolution, and the window's size follows inside its screen's available area.
    void setZoom(double prozent);

    const Lupe& lupe() const { return lupe_; }

protected:
    // The first time, it opens beside the main window and keeps its place after that.
    void showEvent(QShowEvent* event) override;

private:
    // Connects the element `e` to what it does: a click on the view, a button's or a choice's
    // command, a key.
    void verbinden(const ElementEintrag& e);
    void ausfuehren(LupenBefehl befehl);
    // The view's device pixels per view unit: the zoom times the screen's device pixel ratio.
    double geraetepixel() const;
    QWidget* widget(LupenElement e) const;
    PictureView* ausschnitt() const;

    Lupe lupe_;
    Exports& exports_;
    FormWidgets elemente_{kLupenElemente, nullptr};
    std::optional<LupenSicht> gezeichnet_; // the view as it was last drawn
    bool placed_ = false;
};

} // namespace zackenstern
