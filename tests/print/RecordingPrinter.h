#pragma once

#include "print/PrintError.h"
#include "print/Printer.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

// A printer that keeps what it is asked to do: every drawn text with its
// font, position and page, every picture, and the job's steps in order.
//
// On its own its measures are made up but fixed, so a test can work
// positions out by hand: at 600 dots per inch a character is five pixels
// per point wide, and a line of type 1.15 times its size high. Given a real
// printer (`through`), it asks that printer for the page and the measures
// and draws there too, so that a page laid out in real type can be checked.
// It can be told to fail or to be aborted part way.
class RecordingPrinter final : public Printer, public PrintSurface {
public:
    struct Line {
        std::string text;
        PrintFont font;
        int x = 0;
        int y = 0;
        int width = 0;  // as measured when it was drawn
        int height = 0;
        std::size_t page = 1;
    };
    struct Picture {
        std::string name;
        std::size_t page;
        int x, y, width, height;
    };

    explicit RecordingPrinter(Printer *through = nullptr) : through_(through) {}

    int width = 5100;
    int height = 6600;
    int dpi = 600;
    std::vector<Line> lines;
    std::vector<Picture> pictures;
    std::vector<std::string> steps; // "portrait", "title:...", "begin", "end", "abort"
    std::vector<std::size_t> pageStarts{0}; // where in `lines` each page begins
    int measures = 0;

    // Fails with PrintError(failMessage) on this step: "title", "begin",
    // "end", the n-th drawn text ("draw3") or the start of page n ("page3").
    // Empty: never.
    std::string failAt;
    std::string failMessage = "The printer is out of paper.";
    // The job counts as aborted once this many texts have been drawn (-1: never).
    int abortAfterDraws = -1;

    static int widthOf(std::string_view text, const PrintFont &font, int dotsPerInch = 600)
    {
        int characters = 0;
        for (char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80; // UTF-8 lead bytes
        return static_cast<int>(std::lround(characters * font.pointSize * dotsPerInch / 120.0));
    }
    static int heightOf(const PrintFont &font, int dotsPerInch = 600)
    {
        return static_cast<int>(std::lround(font.pointSize * dotsPerInch / 72.0 * 1.15));
    }

    void setPortrait() override
    {
        steps.push_back("portrait");
        if (through_)
            through_->setPortrait();
    }
    void setJobTitle(std::string_view title) override
    {
        failIf("title");
        steps.push_back("title:" + std::string(title));
        if (through_)
            through_->setJobTitle(title);
    }
    int pageWidth() override { return through_ ? through_->pageWidth() : width; }
    int pageHeight() override { return through_ ? through_->pageHeight() : height; }
    // Without a real printer the page is the whole sheet.
    int paperWidth() override { return through_ ? through_->paperWidth() : width; }
    int paperHeight() override { return through_ ? through_->paperHeight() : height; }
    int resolution() override { return through_ ? through_->resolution() : dpi; }
    void beginDocument() override
    {
        failIf("begin");
        if (through_)
            through_->beginDocument();
        steps.push_back("begin");
        printing_ = true;
    }
    void newPage() override
    {
        failIf("page" + std::to_string(pageStarts.size() + 1));
        if (through_)
            through_->newPage();
        pageStarts.push_back(lines.size());
    }
    void endDocument() override
    {
        failIf("end");
        if (through_)
            through_->endDocument();
        steps.push_back("end");
        printing_ = false;
    }
    void abortDocument() override
    {
        if (through_)
            through_->abortDocument();
        steps.push_back("abort");
        printing_ = false;
        aborted_ = true;
    }
    bool printing() const override { return printing_; }
    bool aborted() const override
    {
        return aborted_ || (abortAfterDraws >= 0 && static_cast<int>(lines.size()) >= abortAfterDraws);
    }
    PrintSurface &surface() override { return *this; }
    void drawPicture(std::string_view name, int x, int y, int w, int h) override
    {
        if (through_)
            through_->drawPicture(name, x, y, w, h);
        pictures.push_back({std::string(name), pageStarts.size(), x, y, w, h});
    }
    std::string notice() const override { return through_ ? through_->notice() : std::string(); }

    void setFont(const PrintFont &font) override
    {
        font_ = font;
        if (through_)
            through_->surface().setFont(font);
    }
    int textWidth(std::string_view text) override
    {
        ++measures;
        return through_ ? through_->surface().textWidth(text) : widthOf(text, font_, resolution());
    }
    int textHeight() override { return through_ ? through_->surface().textHeight() : heightOf(font_, resolution()); }
    void drawText(int x, int y, std::string_view text) override
    {
        failIf("draw" + std::to_string(lines.size() + 1));
        const int w = through_ ? through_->surface().textWidth(text) : widthOf(text, font_, resolution());
        lines.push_back({std::string(text), font_, x, y, w, textHeight(), pageStarts.size()});
        if (through_)
            through_->surface().drawText(x, y, text);
    }

    std::size_t pages() const { return pageStarts.size(); }
    std::vector<Line> page(std::size_t n) const // from 1
    {
        const std::size_t from = pageStarts[n - 1];
        const std::size_t to = n < pageStarts.size() ? pageStarts[n] : lines.size();
        return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.begin() + static_cast<std::ptrdiff_t>(to)};
    }

private:
    void failIf(const std::string &step)
    {
        if (step == failAt)
            throw PrintError(failMessage);
    }

    Printer *through_;
    PrintFont font_;
    bool printing_ = false;
    bool aborted_ = false;
};

// What is wrong with a printed page's lines: any two whose boxes overlap
// (the trademark sign may touch its neighbours, never cover them), and any
// that reaches past the left or right margin or below the bottom one. One
// sentence a fault; none for a page in order.
inline std::vector<std::string> LayoutFaults(const std::vector<RecordingPrinter::Line> &lines, int left, int right,
                                             int bottom)
{
    std::vector<std::string> faults;
    const auto name = [](const RecordingPrinter::Line &l) { return "\"" + l.text + "\""; };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto &a = lines[i];
        if (a.text.empty())
            continue;
        if (a.x < left)
            faults.push_back(name(a) + " starts " + std::to_string(left - a.x) + " px left of the margin");
        if (a.x + a.width > right)
            faults.push_back(name(a) + " runs " + std::to_string(a.x + a.width - right) + " px past the right margin");
        if (a.y + a.height > bottom)
            faults.push_back(name(a) + " runs " + std::to_string(a.y + a.height - bottom) + " px into the bottom margin");
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const auto &b = lines[j];
            if (b.text.empty() || a.page != b.page)
                continue;
            const int across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
            const int down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
            if (across > 0 && down > 0)
                faults.push_back(name(a) + " and " + name(b) + " overlap by " + std::to_string(across) + " x " +
                                 std::to_string(down) + " px");
        }
    }
    return faults;
}
