#pragma once

// A PDF as its reader meets it, through Debian's poppler-utils: its text page by page
// (pdftotext) and its first page as pixels (pdftoppm).

#include <QImage>
#include <QString>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zackenstern::testing {

// What `command` prints on standard output.
inline std::string ausgabe(const std::string& command)
{
    std::string text;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::array<char, 4096> puffer{};
    for (std::size_t n = 0; pipe && (n = std::fread(puffer.data(), 1, puffer.size(), pipe.get())) > 0;) {
        text.append(puffer.data(), n);
    }
    return text;
}

// The text of each page of the PDF file `pdf`, laid out as on the page.
inline std::vector<std::string> pdfSeiten(const std::string& pdf)
{
    std::vector<std::string> seiten;
    std::istringstream text(ausgabe("pdftotext -layout '" + pdf + "' -"));
    for (std::string seite; std::getline(text, seite, '\f');) {
        seiten.push_back(seite);
    }
    if (!seiten.empty() && seiten.back().find_first_not_of("\n ") == std::string::npos) {
        seiten.pop_back();
    }
    return seiten;
}

// The first page of the PDF file `pdf` at 72 dpi, a pixel per point; made as `png` + ".png".
inline QImage pdfSeite1(const std::string& pdf, const std::string& png)
{
    ausgabe("pdftoppm -r 72 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + png + "'");
    return QImage(QString::fromStdString(png + ".png"));
}

} // namespace zackenstern::testing
