#include "window/FormView.h"

#include "form/Fenster.h"
#include "form/FormElements.h"
#include "form/TForm1.h"
#include "platform/qt/ImageCanvas.h"
#include "platform/qt/PictureFiles.h"
#include "window/Aussehen.h"
#include "window/FormWidgets.h"
#include "window/PictureView.h"

#include <QApplication>
#include <QLabel>

#include <cmath>
#include <string>

namespace zackenstern {

void FormView::apply(const TForm1& form)
{
    applyLabels(form);
    applyPicture(form);
}

void FormView::applyLabels(const TForm1& form)
{
    const FormElements& e = form.elements();
    // A label the form writes: its text, and what a screen reader hears with it.
    const auto zeigen = [this](Element element, const std::string& text) {
        auto* label = static_cast<QLabel*>(widgets_.widget(element));
        label->setText(QString::fromStdString(text));
        if (eintrag(element).breite == 0) {
            fitToText(label);
        }
        if (eintrag(element).zugang != Zugang::Text) {
            label->setAccessibleName(QString::fromStdString(zugangsname(element, text)));
        }
        return label;
    };
    zeigen(Element::Label_Schrittzahl, e.Label_Schrittzahl.Caption);
    for (const KlickLabelEintrag& label : kKlickLabels) {
        if (widgets_.widget(label.element) == nullptr) {
            continue; // on the instruction panel, which was never shown yet
        }
        const LabelZustand& state = e.*label.zustand;
        QLabel* shown = zeigen(label.element, state.Caption);
        setBackground(shown, state.Color);
        shown->setVisible(state.Visible);
    }
    if (QWidget* panel = widgets_.widget(Element::Panel_Anleitung)) {
        if (!e.Panel_Anleitung_Visible && panel->isAncestorOf(QApplication::focusWidget())) {
            // Qt leaves the focus in a hidden text box, which would then take the keys that
            // act only while the panel is hidden.
            QApplication::focusWidget()->clearFocus();
        }
        panel->setVisible(e.Panel_Anleitung_Visible);
    }
    for (const WertLabelEintrag& wert : kWertLabels) {
        zeigen(wert.element, e.Werte.*wert.text);
    }
}

void FormView::applyPicture(const TForm1& form)
{
    auto* picture = static_cast<PictureView*>(widgets_.widget(Element::Image1));
    picture->setAccessibleDescription(QString::fromStdString(bildBeschreibung(form.AnzahlSchritte())));
    const double zoom = widgets_.zoom();
    if (picture_.changes() == picturePainted_ && zoom == pictureZoom_) {
        return;
    }
    picturePainted_ = picture_.changes();
    pictureZoom_ = zoom;
    if (zoom == kZoomStart) {
        picture->showCanvas();
    } else {
        // Drawn afresh at the zoom's resolution, as the PNG export draws it, so that its edges
        // stay one device pixel sharp; as many device pixels a side as the view covers, so that
        // where a zoom that fits the screen gives it a part of a device pixel, no unpainted
        // column or row shows beside the picture.
        const qreal screenRatio = picture->devicePixelRatioF();
        const qreal side = std::ceil(picture->width() * screenRatio);
        QImage drawn = pictureAfterStep(form.bildinhalt(), side / kBildSeite);
        drawn.setDevicePixelRatio(screenRatio);
        picture->showImage(std::move(drawn));
    }
}

} // namespace zackenstern
