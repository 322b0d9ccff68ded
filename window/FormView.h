#pragma once

#include "form/Ansicht.h"

#include <QtGlobal>

namespace zackenstern {

class FormWidgets;
class ImageCanvas;
class TForm1;

// Shows the form's elements on the main window's widgets: every label's text, colour,
// visibility and what a screen reader hears with it, the instruction panel, and the picture at
// the widgets' zoom, drawn afresh where it changed. It only shows; the form decides.
class FormView final {
public:
    // Both must outlive this.
    FormView(FormWidgets& widgets, const ImageCanvas& picture) : widgets_(widgets), picture_(picture) {}

    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    void apply(const TForm1& form);

private:
    void applyLabels(const TForm1& form);
    void applyPicture(const TForm1& form);

    FormWidgets& widgets_;
    const ImageCanvas& picture_;
    quint64 picturePainted_ = 0;
    double pictureZoom_ = kZoomStart;
};

} // namespace zackenstern
