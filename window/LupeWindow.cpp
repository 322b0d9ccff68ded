#include "window/LupeWindow.h"

#include "platform/qt/PictureFiles.h"
#include "platform/qt/QtText.h"
#include "window/Aussehen.h"
#include "window/DesktopFrame.h"
#include "window/Exports.h"
#include "window/PictureView.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>


namespace zackenstern {

LupeWindow::LupeWindow(const TForm1& form, Exports& exports, QWidget* parent)
    : QWidget(parent, Qt::Window), lupe_(form), exports_(exports)
{
    const ElementEintrag& grund = eintrag(LupenElement::Grund);
    setObjectName(fromUtf8(grund.name));
    setWindowTitle(fromUtf8(kLupenTitel));
    if (parent) {
        setWindowIcon(parent->windowIcon());
    }
    setBackground(this, grund.farbe);

    // On a screen smaller than the layout, scroll bars appear and the elements stay in place.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    scroll->setFocusPolicy(Qt::NoFocus);
    setBackground(scroll->viewport(), grund.farbe);
    elemente_.build(false);
    for (const ElementEintrag& e : kLupenElemente) {
        verbinden(e);
    }
    QWidget* client = widget(LupenElement::Grund);
    scroll->setWidget(client);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    resize(client->size());
    sync();
}

void LupeWindow::verbinden(const ElementEintrag& e)
{
    const LupenBefehl befehl = lupenBefehl(e);
    QWidget* made = elemente_.widget(e.element);
    switch (e.art) {
    case Art::Bild: {
        auto* view = static_cast<PictureView*>(made);
        view->setCursor(Qt::CrossCursor); // a click picks the point to look at
        connect(view, &PictureView::clicked, this, [this, view](QPointF wo) {
            lupe_.imAusschnittGeklickt(wo.x(), wo.y(), view->width());
            sync();
        });
        break;
    }
    case Art::Knopf:
    case Art::Wahl:
        connect(static_cast<QAbstractButton*>(made), &QAbstractButton::clicked, this,
                [this, befehl] { ausfuehren(befehl); });
        break;
    case Art::Grund:
    case Art::Text:
    case Art::Klick:
    case Art::Panel:
    case Art::Textfeld:
    case Art::Erklaerung:
        break;
    }
    if (e.kuerzel.taste != Taste::Keine) {
        auto* taste = new QShortcut(tastenfolge(e.kuerzel), this);
        connect(taste, &QShortcut::activated, this, [this, befehl] { ausfuehren(befehl); });
    }
}

QWidget* LupeWindow::widget(LupenElement e) const
{
    return elemente_.widget(e);
}

PictureView* LupeWindow::ausschnitt() const
{
    return static_cast<PictureView*>(widget(LupenElement::Ausschnitt));
}

double LupeWindow::geraetepixel() const
{
    return elemente_.zoom() / 100 * ausschnitt()->devicePixelRatioF();
}

void LupeWindow::imBildGeklickt(QPointF wo, double seite)
{
    lupe_.imBildGeklickt(wo.x(), wo.y(), seite);
    sync();
}

void LupeWindow::ausfuehren(LupenBefehl befehl)
{
    if (istLupenAktion(befehl)) {
        lupe_.ausfuehren(befehl, geraetepixel());
    } else if (befehl == LupenBefehl::BildSpeichern) {
        exports_.askAndSaveLupe(this, lupe_);
    } else if (befehl == LupenBefehl::Schliessen) {
        close();
    }
    sync();
}

void LupeWindow::sync()
{
    const LupenZustaende zustand = lupe_.zustand();
    for (const ElementEintrag& e : kLupenElemente) {
        const LupenZustand& z = zustand[e.element.nummer];
        QWidget* w = elemente_.widget(e.element);
        switch (e.art) {
        case Art::Grund:
        case Art::Klick:
        case Art::Panel:
        case Art::Textfeld:
            break;
        case Art::Bild:
            w->setAccessibleDescription(QString::fromStdString(z.text));
            break;
        case Art::Text:
        case Art::Erklaerung:
            static_cast<QLabel*>(w)->setText(QString::fromStdString(z.text));
            break;
        case Art::Knopf:
        case Art::Wahl: {
            auto* button = static_cast<QAbstractButton*>(w);
            button->setText(QString::fromStdString(z.text));
            button->setEnabled(z.aktiv);
            button->setChecked(z.gewaehlt);
            break;
        }
        }
    }
    // A closed window draws nothing; it draws when it is shown again.
    if (!isVisible()) {
        return;
    }
    const LupenSicht sicht = lupe_.sicht(geraetepixel());
    if (gezeichnet_ && gleichesBild(*gezeichnet_, sicht)) {
        return;
    }
    gezeichnet_ = sicht;
    // Drawn at the view's resolution, so that its edges stay one device pixel sharp.
    // Its ratio is what the view's size asks for, not the screen's: the density is held at one
    // device pixel per unit at least, so on a screen below that it has more pixels than shown.
    QImage bild = lupenAufnahme(sicht, sicht.geraetepixel);
    bild.setDevicePixelRatio(bild.width() / (kLupenSeite * elemente_.zoom() / 100));
    ausschnitt()->showImage(std::move(bild));
}

void LupeWindow::setZoom(double prozent)
{
    if (prozent == elemente_.zoom()) {
        return;
    }
    elemente_.setZoom(prozent);
    const QSize gewollt = widget(LupenElement::Grund)->size();
    if (placed_ && screen() != nullptr) {
        resizeOnScreen(*this, gewollt);
    } else {
        resize(gewollt);
    }
    sync();
}

void LupeWindow::showEvent(QShowEvent* event)
{
    // Sent before the window is mapped, so it never shows at another place first.
    if (!placed_) {
        placed_ = true;
        if (const QWidget* main = parentWidget(); main != nullptr && main->screen() != nullptr) {
            setGeometry(besideMainWindow(*main, size()));
        }
    }
    QWidget::showEvent(event);
    sync();
}

} // namespace zackenstern
