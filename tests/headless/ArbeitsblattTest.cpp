// The worksheet as a reader of the PDF meets it: its text through pdftotext, its picture through
// pdftoppm (Debian poppler-utils).

#include "headless/Session.h"
#include "platform/qt/Arbeitsblatt.h"
#include "platform/script/QtBild.h"

#include "form/FormElements.h"
#include "form/VerlaufExport.h"
#include "statistics/Verlauf.h"
#include "tests/PopplerText.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sstream>
#include <string>
#include <vector>

namespace zackenstern::headless {
namespace {

using zackenstern::testing::pdfSeite1;
using zackenstern::testing::pdfSeiten;

class Arbeitsblatt : public ::testing::Test {
protected:
    // The worksheet after `steps` steps, written by the driver's `pdf` line; its text, page by
    // page.
    std::vector<std::string> seiten(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            session.run(ActionLine{UserAction::Schritt});
        }
        EXPECT_EQ(session.run(PdfLine{pdf}), "");
        return pdfSeiten(pdf);
    }

    QTemporaryDir dir;
    const std::string pdf = dir.filePath("blatt.pdf").toStdString();
    std::ostringstream out;
    QtBild bild;
    Session session{out, Trennzeichen{".", ","}, bild};
};

TEST_F(Arbeitsblatt, HoldsTheHeadingTheSixFiguresAndTheHistoryAsTheWindowShowsThem)
{
    const std::vector<std::string> text = seiten(9);
    ASSERT_EQ(text.size(), 1u);
    const std::string& seite = text.front();
    for (const char* erwartet : {"Zackenstern – Schritt 9", "Name:", "Datum:", "Zackenstern " ZACKENSTERN_VERSION,
                                 "Seite 1 von 1"}) {
        EXPECT_NE(seite.find(erwartet), std::string::npos) << erwartet << '\n' << seite;
    }
    const Wertanzeigen& werte = session.form().elements().Werte;
    for (const WertLabelEintrag& wert : kWertLabels) {
        EXPECT_NE(seite.find(std::string(wert.titel())), std::string::npos) << wert.titel();
        EXPECT_NE(seite.find(werte.*wert.text), std::string::npos) << werte.*wert.text << '\n' << seite;
    }
    for (const VerlaufZeile& zeile : session.form().verlauf().zeilen()) {
        EXPECT_NE(seite.find(zeile.texte.Label_QMeterGesamt), std::string::npos) << zeile.texte.Label_QMeterGesamt;
    }
    EXPECT_EQ(out.str(), "");
}

// Rows that do not fit continue on further pages under the repeated header row; every row is
// there once, and every page says which of how many it is.
TEST_F(Arbeitsblatt, TheHistoryContinuesOnFurtherPagesUnderItsHeader)
{
    const std::vector<std::string> text = seiten(36);
    ASSERT_GE(text.size(), 2u);
    for (std::size_t k = 0; k < text.size(); ++k) {
        EXPECT_NE(text[k].find(std::string(kSchrittTitel)), std::string::npos) << "page " << k + 1;
        EXPECT_NE(text[k].find("Seite " + std::to_string(k + 1) + " von " + std::to_string(text.size())),
                  std::string::npos);
    }
    std::string alle;
    for (const std::string& seite : text) {
        alle += seite;
    }
    for (const VerlaufZeile& zeile : session.form().verlauf().zeilen()) {
        const std::string& wert = zeile.texte.Label_MeterGesamt;
        EXPECT_NE(alle.find(wert), std::string::npos) << wert;
    }
    EXPECT_LT(text.size(), 4u) << "37 rows take at most three pages";
}

// The picture in the window's colours, or as the outline alone on white: rendered, its corner
// and its centre.
TEST_F(Arbeitsblatt, ThePictureInTheWindowsColoursOrAsTheOutlineAlone)
{
    for (int i = 0; i < 3; ++i) {
        session.run(ActionLine{UserAction::Schritt});
    }
    ASSERT_EQ(session.run(PdfLine{pdf}), ""); // as the driver makes it, with what text needs
    struct Form {
        Bildform form;
        QRgb ecke;
        QRgb mitte;
    };
    for (const Form f : {Form{Bildform::Fenster, qRgb(128, 0, 0), qRgb(255, 251, 240)},
                         Form{Bildform::Umriss, qRgb(255, 255, 255), qRgb(255, 255, 255)}}) {
        QFile datei(QString::fromStdString(pdf));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(arbeitsblattPdf(session.form(), f.form));
        datei.close();
        // 72 dpi: a pixel per point; the picture's 300 points stand at (42, 117).
        const QImage seite = pdfSeite1(pdf, dir.filePath("seite").toStdString());
        ASSERT_FALSE(seite.isNull());
        EXPECT_EQ(seite.pixel(50, 125), f.ecke);
        EXPECT_EQ(seite.pixel(42 + 150, 117 + 150), f.mitte);
        int schwarz = 0;
        for (int x = 42; x < 342; ++x) {
            const QRgb p = seite.pixel(x, 117 + 120);
            schwarz += qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100 ? 1 : 0;
        }
        EXPECT_EQ(schwarz > 0, f.form == Bildform::Umriss) << "the outline in black";
    }
}

TEST(ArbeitsblattOhneQt, SaysWhyThereIsNone)
{
    std::ostringstream out;
    RasterBild bild;
    Session session(out, Trennzeichen{}, bild);
    EXPECT_EQ(session.run(PdfLine{"blatt.pdf"}),
              "cannot write the worksheet to 'blatt.pdf': this driver is built without Qt and writes no PDF");
}

} // namespace
} // namespace zackenstern::headless
