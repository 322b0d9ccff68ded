#pragma once

// Answering the modal dialogs that the window opens, as a user does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace zackenstern::testing {

// Runs `respond` on the next modal widget (a dialog or a message box) once it shows, unless
// `owner` goes first.
inline void whenModalShows(QObject* owner, std::function<void(QWidget*)> respond)
{
    auto* poll = new QTimer(owner);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, respond = std::move(respond), tries = 0]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal || ++tries > 1000) {
            poll->stop();
            poll->deleteLater();
        }
        if (modal) {
            respond(modal);
        }
    });
    poll->start();
}

// In a save dialog: picks `filter` from the list of types as a user does, with the arrow keys,
// then `file`, and accepts.
inline void choose(QWidget* modal, const QString& filter, const QString& file)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    if (!filter.isEmpty()) {
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        for (int i = 0; i < types->count() && types->currentText() != filter; ++i) {
            QTest::keyClick(types, Qt::Key_Down);
        }
        ASSERT_EQ(types->currentText(), filter);
    }
    dialog->selectFile(file);
    static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, which checks the name
}

// The text and the informative text of the message box that `act` shows, which is then closed;
// empty when none shows.
struct ShownBox {
    QString text;
    QString why;
};

inline ShownBox boxDuring(QObject* owner, const std::function<void()>& act)
{
    ShownBox shown;
    whenModalShows(owner, [&shown](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown = {box->text(), box->informativeText()};
            box->accept();
        }
    });
    act();
    return shown;
}

inline QByteArray contents(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace zackenstern::testing
