#pragma once

// A fresh program with its window shown and active for each test, and helpers to reach the
// window's elements by their names.

#include "window/MainWindow.h"
#include "window/Program.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>

// Readable QStrings and rectangles in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

namespace zackenstern::testing {

inline QColor background(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

inline QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

// Runs `action` later from the event queue: it is then waiting when a tick lets events run.
inline void queue(std::function<void()> action)
{
    QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    void start(int tickIntervalMs = Timer::kIntervalMs)
    {
        program.reset();
        program = std::make_unique<Program>(tickIntervalMs);
        window().show();
        QApplication::setActiveWindow(&window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    MainWindow& window() { return program->window; }

    template <typename T = QLabel>
    T* element(const char* name)
    {
        auto* w = window().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLabel* label(const char* name) { return element<QLabel>(name); }
    QString text(const char* name) { return label(name)->text(); }

    // The instruction panel is built when it is first shown; until then it counts as hidden.
    bool instructionsShown()
    {
        const auto* panel = window().findChild<QWidget*>(QStringLiteral("Panel_Anleitung"));
        return panel != nullptr && panel->isVisible();
    }

    QAction* action(const char* name) { return window().findChild<QAction*>(QString::fromLatin1(name)); }

    void click(const char* name) { QTest::mouseClick(label(name), Qt::LeftButton); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window();
        QTest::keyClick(target, k, modifiers);
    }

    std::unique_ptr<Program> program;
};

} // namespace zackenstern::testing
