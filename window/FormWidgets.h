#pragma once

#include "form/Fenster.h"

#include <array>
#include <cstddef>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace zackenstern {

class ImageCanvas;

// Every element of kElemente as a Qt widget, made by its kind and placed, sized, lettered and
// bevelled at a zoom. It makes and places widgets and nothing else: the window connects their
// signals and shows the form's state on them.
class FormWidgets final {
public:
    // `picture` is what Image1 shows; it must outlive the widgets.
    explicit FormWidgets(const ImageCanvas& picture) : picture_(picture) {}

    FormWidgets(const FormWidgets&) = delete;
    FormWidgets& operator=(const FormWidgets&) = delete;

    // Makes the widgets of every element that `spaet` selects or does not (see spaetGebaut), at
    // the current zoom. The client area has no parent; it goes into the window's scroll area.
    void build(bool spaet);
    // Places every widget made so far at `prozent`.
    void setZoom(double prozent);
    double zoom() const { return zoom_; }

    // The widget of `e`; null for an element on the instruction panel before it is first shown.
    QWidget* widget(Element e) const { return widgets_[static_cast<std::size_t>(e)]; }
    QPlainTextEdit* memo() const;
    int skaliert(int pixel) const;

    // The instruction panel and what lies on it are made when the form first shows the panel:
    // its text box and its font cost start-up time for an element that starts hidden.
    static constexpr bool spaetGebaut(const ElementEintrag& e)
    {
        return e.element == Element::Panel_Anleitung || e.eltern == Element::Panel_Anleitung;
    }

private:
    QWidget* make(const ElementEintrag& e, QWidget* parent) const;
    void place(const ElementEintrag& e, QWidget* made) const;

    const ImageCanvas& picture_;
    double zoom_ = 100;
    // In the order of kElemente.
    std::array<QWidget*, kElemente.size()> widgets_{};
};

// Built last, the late elements lie in front of all else, as the description's order says only
// while they are its last entries.
static_assert([] {
    bool spaet = false;
    for (const ElementEintrag& e : kElemente) {
        if (spaet && !FormWidgets::spaetGebaut(e)) {
            return false;
        }
        spaet = FormWidgets::spaetGebaut(e);
    }
    return true;
}(), "the instruction panel and its elements must be the last entries of kElemente");

// A label as wide as its text; its height and its left edge stay where they are.
void fitToText(QLabel* label);

} // namespace zackenstern
