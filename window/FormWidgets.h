#pragma once

#include "form/Fenster.h"

#include <span>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace zackenstern {

class ImageCanvas;

// The elements of one window's table (kElemente, kLupenElemente) as Qt widgets, made by their
// kind and placed, sized, lettered and bevelled at a zoom. It makes and places widgets and
// nothing else: the window connects their signals and shows the form's state on them.
class FormWidgets final {
public:
    // `tabelle` is the window's table; `picture` is what its Art::Bild draws, or null where the
    // window gives the picture its images itself (PictureView::showImage). Both must outlive
    // the widgets.
    FormWidgets(std::span<const ElementEintrag> tabelle, const ImageCanvas* picture);
    // The main window's elements, its picture drawn from `picture`.
    explicit FormWidgets(const ImageCanvas& picture) : FormWidgets(kElemente, &picture) {}

    FormWidgets(const FormWidgets&) = delete;
    FormWidgets& operator=(const FormWidgets&) = delete;

    // Makes the widgets of every element that `spaet` selects or does not (see spaetGebaut), at
    // the current zoom. The client area has no parent; it goes into the window's scroll area.
    void build(bool spaet);
    // Makes the widgets of every element on `fenster`, which stands for the table's client area:
    // a window whose own widget is its client area (the Verlauf window), and which names itself
    // by the client area's name. Its elements in the window's layout are placed there (imLayout).
    void build(QWidget& fenster);
    // Places every widget made so far at `prozent`.
    void setZoom(double prozent);
    double zoom() const { return zoom_; }

    // The widget of `e`; null for an element that is made late before it is first shown.
    QWidget* widget(ElementNummer e) const { return widgets_[e.nummer]; }
    // The main window's text box (Element::Memo_Anleitung).
    QPlainTextEdit* memo() const;
    int skaliert(int pixel) const;

    // An element that starts hidden, and what lies on it, is made when the form first shows
    // it: the instruction panel's text box and its font cost start-up time for an element that
    // starts hidden.
    static constexpr bool spaetGebaut(std::span<const ElementEintrag> tabelle, const ElementEintrag& e)
    {
        return e.verborgen || tabelle[e.eltern.nummer].verborgen;
    }

private:
    QWidget* make(const ElementEintrag& e, QWidget* parent) const;
    void place(const ElementEintrag& e, QWidget* made) const;

    std::span<const ElementEintrag> tabelle_;
    const ImageCanvas* picture_;
    double zoom_ = 100;
    // In the order of the table.
    std::vector<QWidget*> widgets_;
};

// Built last, the late elements lie in front of all else, as a table's order says only while
// they are its last entries; and what lies on a late element lies directly on it.
template <typename Tabelle>
constexpr bool spaetZuletzt(const Tabelle& tabelle)
{
    bool spaet = false;
    for (const ElementEintrag& e : tabelle) {
        if ((spaet && !FormWidgets::spaetGebaut(tabelle, e)) || (e.verborgen && tabelle[e.eltern.nummer].verborgen)) {
            return false;
        }
        spaet = FormWidgets::spaetGebaut(tabelle, e);
    }
    return true;
}
static_assert(spaetZuletzt(kElemente), "the instruction panel and its elements must be the last entries of kElemente");

// A label as wide as its text; its height and its left edge stay where they are.
void fitToText(QLabel* label);

} // namespace zackenstern
