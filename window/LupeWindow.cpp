#include "window/LupeWindow.h"

#include "platform/qt/PictureFiles.h"
#include "platform/qt/QtText.h"
#include "window/Aussehen.h"
#include "window/DesktopFrame.h"
#include "window/Exports.h"
#include "window/PictureView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace zackenstern {

LupeWindow::LupeWindow(const TForm1& form, Exports& exports, QWidget* parent)
    : QWidget(parent, Qt::Window), lupe_(form), exports_(exports)
{
    const LupenEintrag& grund = eintrag(LupenElement::Grund);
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
    auto* client = new QWidget;
    for (const LupenEintrag& e : kLupenElemente) {
        build(e, client);
    }
    scroll->setWidget(client);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    auto* gruppe = new QButtonGroup(this);
    for (const LupenEintrag& e : kLupenElemente) {
        if (e.art == LupenArt::Wahl) {
            gruppe->addButton(static_cast<QRadioButton*>(widget(e.element)));
        }
    }
    resize(client->size());
    sync();
}

void LupeWindow::build(const LupenEintrag& e, QWidget* grund)
{
    QWidget* made = nullptr;
    const LupenBefehl befehl = e.befehl;
    switch (e.art) {
    case LupenArt::Grund:
        made = grund;
        break;
    case LupenArt::Ansicht: {
        auto* view = new PictureView(nullptr, grund);
        view->setCursor(Qt::CrossCursor); // a click picks the point to look at
        connect(view, &PictureView::clicked, this, [this, view](QPointF wo) {
            lupe_.inAnsichtGeklickt(wo.x(), wo.y(), view->width());
            sync();
        });
        made = view;
        break;
    }
    case LupenArt::Text:
    case LupenArt::Erklaerung: {
        auto* label = new QLabel(grund);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | (e.art == LupenArt::Text ? Qt::AlignVCenter : Qt::AlignTop));
        if (e.art == LupenArt::Erklaerung) {
            label->setWordWrap(true);
            setBevel(label);
        }
        made = label;
        break;
    }
    case LupenArt::Knopf: {
        auto* button = new QPushButton(grund);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, befehl] { ausfuehren(befehl); });
        made = button;
        break;
    }
    case LupenArt::Wahl: {
        auto* choice = new QRadioButton(grund);
        connect(choice, &QRadioButton::clicked, this, [this, befehl] { ausfuehren(befehl); });
        made = choice;
        break;
    }
    }
    made->setObjectName(fromUtf8(e.name));
    if (e.art != LupenArt::Ansicht) {
        setBackground(made, e.farbe);
    }
    if (!e.zugangsname.empty()) {
        made->setAccessibleName(fromUtf8(e.zugangsname));
    }
    if (e.kuerzel.taste != Taste::Keine) {
        auto* taste = new QShortcut(tastenfolge(e.kuerzel), this);
        connect(taste, &QShortcut::activated, this, [this, befehl] { ausfuehren(befehl); });
    }
    widgets_[static_cast<std::size_t>(e.element)] = made;
    platzieren(e, made);
}

void LupeWindow::platzieren(const LupenEintrag& e, QWidget* made) const
{
    const auto skaliert = [this](int pixel) { return qRound(pixel * zoom_ / 100); };
    if (e.art == LupenArt::Grund) {
        made->setFixedSize(skaliert(e.breite), skaliert(e.hoehe));
        return;
    }
    made->setGeometry(skaliert(e.x), skaliert(e.y), skaliert(e.breite), skaliert(e.hoehe));
    if (e.schrift.pixel > 0) {
        made->setFont(schrift(e.schrift, zoom_));
    }
    if (auto* label = qobject_cast<QLabel*>(made); label != nullptr && e.art == LupenArt::Erklaerung) {
        label->setLineWidth(std::max(1, skaliert(1)));
        label->setMargin(skaliert(kLupenErklaerungRand));
    }
}

QWidget* LupeWindow::widget(LupenElement e) const
{
    return widgets_[static_cast<std::size_t>(e)];
}

PictureView* LupeWindow::ansicht() const
{
    return static_cast<PictureView*>(widget(LupenElement::Ansicht));
}

double LupeWindow::geraetepixel() const
{
    return zoom_ / 100 * ansicht()->devicePixelRatioF();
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
    for (const LupenEintrag& e : kLupenElemente) {
        const LupenZustand& z = zustand[static_cast<std::size_t>(e.element)];
        QWidget* w = widget(e.element);
        switch (e.art) {
        case LupenArt::Grund:
            break;
        case LupenArt::Ansicht:
            w->setAccessibleDescription(QString::fromStdString(z.text));
            break;
        case LupenArt::Text:
        case LupenArt::Erklaerung:
            static_cast<QLabel*>(w)->setText(QString::fromStdString(z.text));
            break;
        case LupenArt::Knopf:
        case LupenArt::Wahl: {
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
    bild.setDevicePixelRatio(bild.width() / (kLupenSeite * zoom_ / 100));
    ansicht()->showImage(std::move(bild));
}

void LupeWindow::setZoom(double prozent)
{
    if (prozent == zoom_) {
        return;
    }
    zoom_ = prozent;
    for (const LupenEintrag& e : kLupenElemente) {
        platzieren(e, widget(e.element));
    }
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
