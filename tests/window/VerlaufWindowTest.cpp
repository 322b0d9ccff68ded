// The window "Verlauf" and the exports of the menu "Animation": the table follows the main
// window step by step, copying and saving, the chart's description, the picture files and the
// error box of a failed save.

#include "tests/window/WindowFixture.h"
#include "tests/window/Dialogs.h"

#include "form/VerlaufExport.h"
#include "geometry/UmrissSvg.h"
#include "platform/qt/PictureFiles.h"
#include "window/DesktopFrame.h"
#include "window/Exports.h"
#include "window/VerlaufWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zackenstern::testing {
namespace {

class VerlaufTest : public MainWindowTest {
protected:
    VerlaufWindow* verlauf() { return window().findChild<VerlaufWindow*>(); }
    QTableView* table() { return verlauf()->findChild<QTableView*>(QStringLiteral("Tabelle_Verlauf")); }
    QAbstractItemModel* model() { return table()->model(); }

    // The main window's step counter and value labels, as the table's columns read them.
    QStringList shown()
    {
        QStringList texts{text("Label_Schrittzahl")};
        for (const WertLabelEintrag& wert : kWertLabels) {
            texts << text(std::string(wert.name()).c_str());
        }
        return texts;
    }
    QStringList row(int r)
    {
        QStringList texts;
        for (int c = 0; c < model()->columnCount(); ++c) {
            texts << model()->index(r, c).data().toString();
        }
        return texts;
    }
    // The main window takes the keys again, as after a click on it.
    void backToMainWindow()
    {
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
    void step()
    {
        click("Label_Schritt");
        QTest::mouseMove(&window(), QPoint(5, 5)); // no double click with the next one
    }
};

TEST_F(VerlaufTest, MenuAnimationOffersItsEntriesInOrder)
{
    auto* menu = window().findChild<QMenu*>(QStringLiteral("MainMenu_Spiel"));
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* a : menu->actions()) {
        entries << (a->isSeparator() ? QStringLiteral("---") : a->text() + ' ' + a->shortcut().toString());
    }
    EXPECT_EQ(entries, (QStringList{"neu F2", "Schritt Space", "Automatik ein A", "---", "Verlauf … F3", "Lupe … F4",
                                    "Bild speichern … Ctrl+S", "Drucken … Ctrl+P", "Als PDF speichern … ", "---",
                                    "beenden Esc"}));
}

TEST_F(VerlaufTest, F3OpensItAloneAlsoInTheTextBoxButNotWithModifiers)
{
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        key(Qt::Key_F3, modifier);
    }
    EXPECT_EQ(verlauf(), nullptr);

    key(Qt::Key_F1);
    auto* memo = element<QPlainTextEdit>("Memo_Anleitung");
    memo->setFocus();
    ASSERT_TRUE(memo->hasFocus());
    key(Qt::Key_F3);
    ASSERT_NE(verlauf(), nullptr);
    EXPECT_TRUE(verlauf()->isVisible());
    EXPECT_FALSE(verlauf()->isModal());
    EXPECT_EQ(verlauf()->windowTitle(), "Verlauf – Zackenstern");
    EXPECT_EQ(verlauf()->windowIcon().cacheKey(), window().windowIcon().cacheKey());
    EXPECT_TRUE(memo->toPlainText().endsWith("verfahren.")); // nothing typed
}

// Its buttons lie in one row below the chart, in the window's font at every zoom and in its
// colours (its layout places them, not the form's places); Esc closes it and leaves the main
// window as it was.
TEST_F(VerlaufTest, ButtonsLieInARowBelowTheChartInTheWindowsLookAndEscClosesIt)
{
    key(Qt::Key_F3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(verlauf()));
    const QWidget* chart = verlauf()->findChild<QWidget*>(QStringLiteral("Diagramm_Verlauf"));
    ASSERT_NE(chart, nullptr);
    struct Erwartet {
        const char* name;
        const char* text;
        const char* tipp;
    };
    const Erwartet erwartet[] = {
        {"Button_Kopieren", "Kopieren", "Die gewählten Zeilen, ohne Auswahl alle, in die Zwischenablage (Strg+C)"},
        {"Button_CsvSpeichern", "Als CSV speichern …", ""},
    };
    const QPalette plain = QPushButton().palette();
    int links = 0;
    for (const double zoom : {100.0, 150.0}) {
        window().setZoom(zoom);
        QApplication::processEvents();
        std::optional<int> zeile;
        links = 0;
        for (const Erwartet& e : erwartet) {
            SCOPED_TRACE(e.name);
            auto* button = verlauf()->findChild<QPushButton*>(QString::fromUtf8(e.name));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), QString::fromUtf8(e.text));
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(e.tipp));
            EXPECT_TRUE(button->isVisible());
            EXPECT_GE(button->y(), chart->mapTo(verlauf(), QPoint(0, chart->height())).y());
            EXPECT_EQ(button->y(), zeile.value_or(button->y()));
            zeile = button->y();
            EXPECT_GE(button->x(), links);
            links = button->x() + button->width();
            EXPECT_GE(button->width(), button->sizeHint().width());
            EXPECT_EQ(button->font(), verlauf()->font());
            EXPECT_EQ(button->palette().color(QPalette::Button), plain.color(QPalette::Button));
            EXPECT_FALSE(button->autoFillBackground());
        }
    }
    window().setZoom(100);

    const QString title = window().windowTitle();
    QApplication::setActiveWindow(verlauf());
    QTest::keyClick(table(), Qt::Key_Escape);
    EXPECT_FALSE(verlauf()->isVisible());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), title);
}

// It opens at its default size, inside the screen's free area, where verlaufFrame places it
// for the main window and its picture as they are; moved by the user, it keeps its place.
TEST_F(VerlaufTest, OpensBesideTheMainWindowOnTheScreenAndKeepsItsPlace)
{
    key(Qt::Key_F3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(verlauf()));
    const QRect available = window().screen()->availableGeometry();
    const QWidget* image = element<QWidget>("Image1");
    const QRect picture(image->mapToGlobal(QPoint(0, 0)), image->size());
    const auto onScreen = [this](const char* name) {
        const QWidget* w = element<QWidget>(name);
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersected(window().geometry());
    };
    const QRect controls = onScreen("Label_Schritt").united(onScreen("Label_Automatik"));
    const QRect placed = verlauf()->frameGeometry();
    // A screen smaller than the window's least size (at twice the density, the test screen is
    // 400 px wide) gets the window at that size, from the free area's top left corner.
    if (verlauf()->minimumSizeHint().boundedTo(available.size()) == verlauf()->minimumSizeHint()) {
        EXPECT_EQ(placed, verlaufFrame(window().frameGeometry(), picture, controls, available, placed.size()));
        EXPECT_TRUE(available.contains(placed));
        EXPECT_EQ(verlauf()->size(), kVerlaufGroesse.boundedTo(available.size()));
    } else {
        EXPECT_EQ(placed.topLeft(), available.topLeft());
    }

    const QPoint moved = available.topLeft() + QPoint(20, 10);
    verlauf()->move(moved);
    verlauf()->close();
    backToMainWindow();
    key(Qt::Key_F3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(verlauf()));
    EXPECT_EQ(verlauf()->pos(), moved);
}

// Row n reads as the main window read after step n, with the separators of that moment; a
// step appends one row, also while the window is closed and from a tick, and a reset starts
// the table over.
TEST_F(VerlaufTest, ZoomsWithTheMainWindowAlsoFromItsOwnKeys)
{
    key(Qt::Key_F3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(verlauf()));
    const qreal font = verlauf()->font().pointSizeF();
    const QSize size = verlauf()->size();
    QApplication::setActiveWindow(verlauf());
    QTest::keyClick(table(), Qt::Key_Equal, Qt::ControlModifier); // Ctrl+= in the Verlauf
    EXPECT_EQ(window().zoom(), 125);
    EXPECT_DOUBLE_EQ(verlauf()->font().pointSizeF(), font * 1.25);
    EXPECT_GT(verlauf()->width(), size.width());
    EXPECT_TRUE(verlauf()->screen()->availableGeometry().contains(verlauf()->frameGeometry()));
    window().setZoom(100);
    EXPECT_DOUBLE_EQ(verlauf()->font().pointSizeF(), font);
    EXPECT_EQ(verlauf()->size(), size);
}

TEST_F(VerlaufTest, TableShowsEveryStepAsTheMainWindowShowedIt)
{
    key(Qt::Key_F3);
    int inserted = 0;
    int resets = 0;
    QObject::connect(model(), &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        EXPECT_EQ(first, last);
        EXPECT_EQ(first, inserted + 1);
        ++inserted;
    });
    QObject::connect(model(), &QAbstractItemModel::modelReset, [&] { ++resets; });

    std::vector<QStringList> expected{shown()};
    for (int i = 0; i < 3; ++i) {
        step();
        expected.push_back(shown());
    }
    program->kennzahlen.setTrennzeichen(Trennzeichen{",", "."});
    step();
    expected.push_back(shown());
    verlauf()->close();
    step();
    expected.push_back(shown());
    click("Label_Automatik");
    program->timer1.deliverTick();
    expected.push_back(shown());
    click("Label_Automatik");
    key(Qt::Key_F3);

    ASSERT_EQ(model()->rowCount(), 7);
    EXPECT_EQ(inserted, 6);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(model()->headerData(4, Qt::Horizontal).toString(), "Gesamt-Fläche");
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(row(r), expected[static_cast<std::size_t>(r)]) << "step " << r;
    }
    EXPECT_EQ(row(3)[4], "0,641500299099584 m²");
    EXPECT_EQ(row(4)[4], "0.659319751852350 m²");

    backToMainWindow();
    key(Qt::Key_F2);
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(model()->rowCount(), 1);
    EXPECT_EQ(row(0), shown());
}

// A step repaints only the new row and the new pieces of the lines; what is on the screen then
// is what a whole new painting gives, through changes of the axes and a reset.
TEST_F(VerlaufTest, StepsRepaintOnlyWhatIsNewAndTheScreenMatchesAWholePainting)
{
    key(Qt::Key_F3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(verlauf()));
    if (verlauf()->devicePixelRatio() != 1) {
        GTEST_SKIP() << "the offscreen platform grabs a window from the screen at its logical size only";
    }
    // The pointer, left where an earlier test clicked, would highlight the row under it.
    QTest::mouseMove(verlauf(), QPoint(verlauf()->width() - 2, verlauf()->height() - 2));
    const auto onScreenMatchesAFreshPainting = [&](int step) {
        QTest::qWait(20); // the views' own deferred layouts and repaints
        const QImage shown = verlauf()->screen()->grabWindow(verlauf()->winId()).toImage();
        const QImage fresh = verlauf()->grab().toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), fresh.convertToFormat(QImage::Format_RGB32))
            << "step " << step;
    };
    // Each step painted before the next, as when stepping by hand or automatically.
    for (int n = 1; n <= 50; ++n) {
        window().handle([&] { program->form.Label_SchrittClick(); });
        QCoreApplication::processEvents();
        if (n % 7 == 0) {
            onScreenMatchesAFreshPainting(n);
        }
    }
    // Several steps before the window paints again.
    for (int n = 51; n <= 60; ++n) {
        window().handle([&] { program->form.Label_SchrittClick(); });
    }
    onScreenMatchesAFreshPainting(60);
    window().handle([&] { program->form.NeueAnimation(); });
    window().handle([&] { program->form.Label_SchrittClick(); });
    onScreenMatchesAFreshPainting(1);
}

// The text keeps the table's texts; the HTML table, which spreadsheets paste, has the numbers.
TEST_F(VerlaufTest, CopiesTheChosenRowsOrAllAsShownAndAsNumbers)
{
    for (int i = 0; i < 3; ++i) {
        step();
    }
    key(Qt::Key_F3);
    const Verlauf& history = program->form.verlauf();
    const Trennzeichen& separators = program->kennzahlen.trennzeichen();
    verlauf()->findChild<QPushButton*>(QStringLiteral("Button_Kopieren"))->click();
    const std::vector<std::size_t> all{0, 1, 2, 3};
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), verlaufTabText(history, all));
    const QString html = QApplication::clipboard()->mimeData()->html();
    EXPECT_EQ(html.toStdString(), verlaufHtml(history, all, separators));
    EXPECT_TRUE(html.contains("<th>Gesamt-Fläche (m²)</th>")) << html.toStdString();
    EXPECT_FALSE(html.contains(" m²</td>")) << html.toStdString();

    table()->setFocus();
    table()->selectRow(3);
    table()->selectionModel()->select(model()->index(1, 2), QItemSelectionModel::Select);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    const std::vector<std::size_t> chosen{1, 3};
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), verlaufTabText(history, chosen));
    EXPECT_EQ(QApplication::clipboard()->mimeData()->html().toStdString(), verlaufHtml(history, chosen, separators));
}

TEST_F(VerlaufTest, ChartNamesTheLastValuesAndTheLimitForScreenReaders)
{
    step();
    step();
    key(Qt::Key_F3);
    auto* chart = verlauf()->findChild<QWidget*>(QStringLiteral("Diagramm_Verlauf"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(chart);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Chart);
    EXPECT_EQ(a->text(QAccessible::Name), "Diagramm des Verlaufs");
    EXPECT_EQ(a->text(QAccessible::Description),
              "Gesamt-Fläche und Gesamt-Umfang über den Schritten 0 bis 2. Nach Schritt 2: Gesamt-Fläche "
              "0,577350269189626 m², Gesamt-Umfang 4,000 m. Grenzwert der Gesamt-Fläche ≈ 0,6654 m².");

    // Up to the last step: 513 rows, and the chart still draws.
    for (std::uint32_t n = 2; n < Kennzahlen::kLetzterSchritt; ++n) {
        program->form.Label_SchrittClick();
    }
    window().handle([] {});
    EXPECT_EQ(model()->rowCount(), 513);
    EXPECT_TRUE(a->text(QAccessible::Description).contains("0 bis 512"));
    EXPECT_FALSE(chart->grab().isNull());
}

// Ctrl+S suggests the step's file name; the filter sets the kind and the resolution, and a name
// without a suffix gets the filter's.
TEST_F(VerlaufTest, SavesThePictureAtTheChosenResolutionOrAsSvg)
{
    for (int i = 0; i < 3; ++i) {
        step();
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString suggested;
    whenModalShows(&window(), [&](QWidget* modal) {
        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        suggested = name ? name->text() : QStringLiteral("(no name field)");
        choose(modal, QStringLiteral("PNG-Bild, 1008 × 1008 Pixel (*.png)"), dir.filePath(QStringLiteral("fein.png")));
    });
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(suggested, "zackenstern-schritt-3.png");
    const QImage fine(dir.filePath(QStringLiteral("fein.png")));
    ASSERT_EQ(fine.size(), QSize(1008, 1008));
    EXPECT_EQ(fine.convertToFormat(QImage::Format_RGB32),
              pictureAfterStep({3}, 2).convertToFormat(QImage::Format_RGB32));

    backToMainWindow();
    whenModalShows(&window(), [&](QWidget* modal) {
        choose(modal, QStringLiteral("SVG-Vektorgrafik (*.svg)"), dir.filePath(QStringLiteral("vektor")));
    });
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("vektor.svg"))).toStdString(),
              umrissSvg(program->umriss.ecken(3)));
}

TEST_F(VerlaufTest, SavesTheTableAsCsv)
{
    step();
    key(Qt::Key_F3);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    whenModalShows(&window(), [&](QWidget* modal) { choose(modal, {}, dir.filePath(QStringLiteral("schritte"))); });
    verlauf()->findChild<QPushButton*>(QStringLiteral("Button_CsvSpeichern"))->click();
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("schritte.csv"))).toStdString(),
              verlaufCsv(program->form.verlauf(), program->kennzahlen.trennzeichen()));
}

// A save that fails says which file and why in an error box; no file appears and nothing else
// changes.
TEST_F(VerlaufTest, AFailedSaveShowsWhyAndLeavesNoFile)
{
    step();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bild.png")));
    Exports exports(program->form);
    struct Case {
        QString file;
        std::function<bool(const QString&)> save;
        QString reason;
    };
    const QString gesperrt = dir.filePath(QStringLiteral("gesperrt.csv"));
    {
        QFile old(gesperrt);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
    }
    ASSERT_TRUE(QFile::setPermissions(gesperrt, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const Case cases[] = {
        {gesperrt, [&](const QString& f) { return exports.saveTable(&window(), f); },
         QStringLiteral("Die Datei ist schreibgeschützt.")},
        {dir.filePath(QStringLiteral("bild.png")),
         [&](const QString& f) { return exports.savePicture(&window(), f, Exports::PictureKind::Png1x); },
         QStringLiteral("Unter diesem Namen gibt es dort schon einen Ordner.")},
        {dir.filePath(QStringLiteral("fehlt/schritte.csv")),
         [&](const QString& f) { return exports.saveTable(&window(), f); },
         QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(dir.filePath(QStringLiteral("fehlt")))},
    };
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const Case& c : cases) {
        bool saved = true;
        const ShownBox shown = boxDuring(&window(), [&] { saved = c.save(c.file); });
        EXPECT_FALSE(saved);
        EXPECT_EQ(shown.text, QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.").arg(c.file));
        EXPECT_EQ(shown.why, c.reason);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("bild.png"))).isEmpty());
    EXPECT_EQ(contents(gesperrt), "alt");
    EXPECT_EQ(text("Label_Schrittzahl"), "1");
    EXPECT_EQ(program->form.verlauf().size(), 2u);
}

// One answer in a save: the name typed into the dialog, or the button pressed in the question
// that follows it.
struct Answer {
    QString file;
    QString button;
};

// Gives the answers to the modal widgets as they show, one after the other, and notes every
// question box (its object name and text). A widget of the wrong kind, or one after the last
// answer, is noted and closed. The answers end with `owner`.
void answerInTurn(QObject* owner, std::shared_ptr<const std::vector<Answer>> answers, std::size_t next,
                  QStringList* asked)
{
    if (next == answers->size()) {
        whenModalShows(owner, [asked](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            asked->append(QStringLiteral("(unexpected) ") + modal->objectName() + (box ? box->text() : QString()));
            static_cast<QDialog*>(modal)->reject();
        });
        return;
    }
    whenModalShows(owner, [=](QWidget* modal) {
        const Answer& answer = (*answers)[next];
        answerInTurn(owner, answers, next + 1, asked);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked->append(box->objectName() + QStringLiteral(": ") + box->text());
            for (QAbstractButton* button : box->buttons()) {
                if (!answer.button.isEmpty() && button->text() == answer.button) {
                    button->click();
                    return;
                }
            }
            box->reject();
        } else if (answer.file.isEmpty()) {
            asked->append(QStringLiteral("(a dialog instead of a question)"));
            static_cast<QDialog*>(modal)->reject();
        } else {
            // Shown again, the dialog has the focus in its name field, which selectFile then
            // leaves alone: the name is typed there, as a user does.
            if (auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(answer.file);
            }
            choose(modal, {}, answer.file);
        }
    });
}

// The dialog asks before it replaces a file, and only for one that may be replaced; a
// write-protected one is refused at once with the offer of another name, and the dialog shows
// again. Nothing is written where the user said no.
TEST_F(VerlaufTest, SavingAsksBeforeReplacingAndOffersAnotherNameForAWriteProtectedFile)
{
    step();
    key(Qt::Key_F3);
    const QString anders = QStringLiteral("Anderen Namen wählen …");
    struct Case {
        const char* title;
        std::vector<Answer> answers; // names without ".csv", as typed
        QStringList asked;           // the boxes, with %1 for the folder
        std::map<QString, QByteArray> after; // "csv": the table
    };
    const QString replace = QStringLiteral("Frage_Ersetzen: Die Datei „%1/alt.csv“ gibt es schon.");
    const QString locked = QStringLiteral("Frage_Schreibschutz: Die Datei „%1/gesperrt.csv“ ist schreibgeschützt.");
    const Case cases[] = {
        {"a new name is not asked about",
         {{"neu", {}}},
         {},
         {{"alt.csv", "alt"}, {"gesperrt.csv", "alt"}, {"neu.csv", "csv"}}},
        {"another name, then replacing",
         {{"alt", {}}, {{}, anders}, {"alt", {}}, {{}, QStringLiteral("Ersetzen")}},
         {replace, replace},
         {{"alt.csv", "csv"}, {"gesperrt.csv", "alt"}}},
        {"a write-protected file, then another name",
         {{"gesperrt", {}}, {{}, anders}, {"frei", {}}},
         {locked},
         {{"alt.csv", "alt"}, {"frei.csv", "csv"}, {"gesperrt.csv", "alt"}}},
        {"a write-protected file, then giving up",
         {{"gesperrt", {}}, {{}, QStringLiteral("Abbrechen")}},
         {locked},
         {{"alt.csv", "alt"}, {"gesperrt.csv", "alt"}}},
    };
    const QByteArray csv =
        QByteArray::fromStdString(verlaufCsv(program->form.verlauf(), program->kennzahlen.trennzeichen()));
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"alt.csv", "gesperrt.csv"}) {
            QFile old(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
        }
        // No write permission for anyone: write-protected for root too.
        ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("gesperrt.csv")), QFile::ReadOwner));
        auto answers = std::make_shared<std::vector<Answer>>(c.answers);
        for (Answer& answer : *answers) {
            answer.file = answer.file.isEmpty() ? QString() : dir.filePath(answer.file);
        }
        QStringList asked;
        {
            QObject answering;
            answerInTurn(&answering, answers, 0, &asked);
            verlauf()->findChild<QPushButton*>(QStringLiteral("Button_CsvSpeichern"))->click();
        }

        QStringList expectedAsked;
        for (const QString& question : c.asked) {
            expectedAsked << question.arg(dir.path());
        }
        EXPECT_EQ(asked, expectedAsked) << c.title;
        std::map<QString, QByteArray> after;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            after[name] = contents(dir.filePath(name));
        }
        std::map<QString, QByteArray> expected = c.after;
        for (auto& [name, bytes] : expected) {
            bytes = bytes == "csv" ? csv : bytes;
        }
        EXPECT_EQ(after, expected) << c.title;
    }
}

} // namespace
} // namespace zackenstern::testing
