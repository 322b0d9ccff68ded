/*
 * Registers a Qt accessibility factory that gives three of the program's widget classes a role.
 * ClickableLabel becomes a button: its name falls back to its text, and its one press action
 * clicks it. PictureView becomes a graphic and VerlaufChart a chart. Any other class gets nullptr,
 * which leaves it to Qt's own handling. installAccessibility registers the factory on its first
 * call only.
 */
#include "window/Accessibility.h"

#include "window/ClickableLabel.h"
#include "window/PictureView.h"
#include "window/VerlaufChart.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zackenstern {

namespace {

class ClickableLabelAccessible final : public QAccessibleWidget {
public:
    explicit ClickableLabelAccessible(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name that was set explicitly wins; only when it is empty does the caption
        // shown on the label become the name a screen reader hears.
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty()) {
            return label()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // As a click: a hidden label takes none.
    void doAction(const QString& action) override
    {
        if (action == pressAction() && label()->isVisible()) {
            label()->click();
        }
    }

private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    // Qt passes a class name, which is compared with each widget's meta-object name; the
    // static_cast relies on that match.
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className())) {
        return new ClickableLabelAccessible(static_cast<ClickableLabel*>(object));
    }
    if (className == QLatin1String(PictureView::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    if (className == QLatin1String(VerlaufChart::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    }
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // A function-local static is initialised once, so installFactory runs on the first call only
    // and later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}

} // namespace zackenstern
