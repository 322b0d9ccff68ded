/*
 * Turns a window's element table into Qt widgets and keeps them placed at a zoom. Either
 * build(bool) runs twice, first for the elements made at start and later for the late ones, or
 * build(QWidget&) runs once with the window itself as the client area. Both store each widget in
 * widgets_ at its element number, where a null entry means it is not made yet. make() picks the
 * widget by kind, sets its name, colours, tooltip, text and accessible name, and then place() puts
 * it at the zoom. setZoom() runs place() again on every widget made so far.
 */
#include "window/FormWidgets.h"

#include "form/Ansicht.h"
#include "platform/qt/ImageCanvas.h"
#include "platform/qt/QtText.h"
#include "window/Aussehen.h"
#include "window/ClickableLabel.h"
#include "window/PictureView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <string>

namespace zackenstern {

void fitToText(QLabel* label)
{
    // The width is the text's advance in the label's current font; the height stays as it was, and
    // the label is resized only when its size differs.
    const QSize size(label->fontMetrics().horizontalAdvance(label->text()), label->height());
    if (label->size() != size) {
        label->resize(size);
    }
}

namespace {

QPlainTextEdit* makeMemo(const ElementEintrag& e, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // As in a standard multi-line edit box, Tab moves the focus on instead of inserting a tab
    // (the window's event filter sees to the rest).
    memo->setTabChangesFocus(true);
    memo->document()->setDocumentMargin(1);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, toQColor(e.farbe));
    palette.setColor(QPalette::Text, toQColor(kFarbeText));
    memo->setPalette(palette);
    memo->setPlainText(fromUtf8(e.text));
    return memo;
}

} // namespace

FormWidgets::FormWidgets(std::span<const ElementEintrag> tabelle, const ImageCanvas* picture)
    : tabelle_(tabelle), picture_(picture), widgets_(tabelle.size(), nullptr)
{
}

void FormWidgets::build(bool spaet)
{
    for (const ElementEintrag& e : tabelle_) {
        if (spaetGebaut(tabelle_, e) == spaet) {
            // A root entry names itself as its parent and gets no parent widget. Any other
            // parent's widget must already exist, because it stands earlier in the table or was
            // made in the earlier pass.
            const bool wurzel = e.eltern.nummer == e.element.nummer;
            widgets_[e.element.nummer] = make(e, wurzel ? nullptr : widget(e.eltern));
        }
    }
}

void FormWidgets::build(QWidget& fenster)
{
    // The table must not be empty: its first entry is the client area, and `fenster` takes its
    // place.
    const ElementEintrag& wurzel = tabelle_.front();
    fenster.setObjectName(fromUtf8(wurzel.name));
    widgets_[wurzel.element.nummer] = &fenster;
    for (const ElementEintrag& e : tabelle_.subspan(1)) {
        widgets_[e.element.nummer] = make(e, widget(e.eltern));
    }
}

QWidget* FormWidgets::make(const ElementEintrag& e, QWidget* parent) const
{
    QWidget* made = nullptr;
    switch (e.art) {
    case Art::Grund:
        made = new QWidget(parent);
        break;
    case Art::Bild:
        made = new PictureView(picture_, parent);
        break;
    case Art::Text: {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setContentsMargins(0, 0, 0, 0);
        label->setTextFormat(Qt::PlainText);
        made = label;
        break;
    }
    case Art::Klick: {
        auto* label = new ClickableLabel(parent);
        label->setTextFormat(Qt::PlainText);
        made = label;
        break;
    }
    case Art::Panel: {
        auto* frame = new QFrame(parent);
        setBevel(frame);
        frame->setLineWidth(1);
        made = frame;
        break;
    }
    case Art::Textfeld:
        made = makeMemo(e, parent);
        break;
    case Art::Knopf: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        made = button;
        break;
    }
    case Art::Wahl: {
        // The choices of one parent are one group: the first made opens it.
        auto* choice = new QRadioButton(parent);
        QButtonGroup* gruppe = nullptr;
        // Only the entries before this one are searched, since later ones are not made yet. For
        // example, choices 5 and 7 under parent 3: choice 5 finds none and opens a group owned by
        // the parent widget, and choice 7 finds choice 5 and joins its group.
        for (const ElementEintrag& vorher : tabelle_.first(e.element.nummer)) {
            if (vorher.art == Art::Wahl && vorher.eltern.nummer == e.eltern.nummer) {
                gruppe = static_cast<QRadioButton*>(widget(vorher.element))->group();
                break;
            }
        }
        (gruppe != nullptr ? gruppe : new QButtonGroup(parent))->addButton(choice);
        made = choice;
        break;
    }
    case Art::Erklaerung: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        setBevel(label);
        made = label;
        break;
    }
    }
    made->setObjectName(fromUtf8(e.name));
    // The picture and the text box get no background here (makeMemo sets the text box's palette),
    // nor do elements in the window's layout.
    if (e.art != Art::Bild && e.art != Art::Textfeld && !imLayout(e)) {
        setBackground(made, e.farbe);
    }
    if (!e.tipp.empty()) {
        made->setToolTip(fromUtf8(e.tipp));
    }
    if (auto* label = qobject_cast<QLabel*>(made)) {
        label->setText(fromUtf8(e.text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(made)) {
        button->setText(fromUtf8(e.text));
    }
    place(e, made);
    if (e.zugang == Zugang::Name) {
        made->setAccessibleName(QString::fromStdString(zugangsname(tabelle_, e, {})));
    }
    if (e.verborgen) {
        made->hide(); // the form shows it
    }
    return made;
}

QPlainTextEdit* FormWidgets::memo() const
{
    return static_cast<QPlainTextEdit*>(widget(Element::Memo_Anleitung));
}

// Rounds to whole pixels: 11 px at 150 % gives qRound(16.5) = 17, and at 125 % gives 13.75, which
// rounds to 14.
int FormWidgets::skaliert(int pixel) const
{
    return qRound(pixel * zoom_ / 100);
}

void FormWidgets::setZoom(double prozent)
{
    zoom_ = prozent;
    // Late elements not made yet are skipped; make() places them at zoom_ when they are built.
    for (const ElementEintrag& e : tabelle_) {
        if (QWidget* made = widget(e.element)) {
            place(e, made);
        }
    }
}

void FormWidgets::place(const ElementEintrag& e, QWidget* made) const
{
    if (imLayout(e)) {
        return; // the window's layout places it, in the window's font
    }
    if (e.art == Art::Grund) {
        // The client area only gets a fixed size, so the scroll area shows scroll bars when the
        // window is smaller. It is not moved and takes no font here.
        made->setFixedSize(skaliert(e.breite), skaliert(e.hoehe));
    } else {
        made->setGeometry(skaliert(e.x), skaliert(e.y), skaliert(e.breite), skaliert(e.hoehe));
    }
    if (e.schrift.pixel > 0 && e.art != Art::Grund) {
        made->setFont(schrift(e.schrift, zoom_));
    }
    const bool bevelled = e.art == Art::Panel || e.art == Art::Erklaerung;
    if (auto* frame = qobject_cast<QFrame*>(made); frame != nullptr && bevelled) {
        // A zoom of 40 % gives qRound(0.4) = 0, so the bevel is kept at 1 pixel at least.
        frame->setLineWidth(std::max(1, skaliert(1)));
    }
    if (auto* label = qobject_cast<QLabel*>(made); label != nullptr && e.art == Art::Erklaerung) {
        label->setMargin(skaliert(kErklaerungRand));
    }
    // A width of 0 means the label is as wide as its text. It is measured only after the zoomed
    // font was set above.
    if (auto* label = qobject_cast<QLabel*>(made); label != nullptr && e.breite == 0) {
        fitToText(label);
    }
}

} // namespace zackenstern
