#pragma once

#include "order/OrderPrintout.h"

#include <string>
#include <vector>

// A printer that keeps what it is asked to do: every drawn text with its
// font and position, and the job's steps in order. Widths are made up but
// fixed: five units per point per character, so a test can work positions
// out by hand. It can be told to fail or to be aborted part way.
class RecordingPrinter final : public OrderPrinter, public PrintSurface {
public:
    struct Line {
        std::string text;
        PrintFont font;
        int x = 0;
        int y = 0;
    };

    int width = 5100;
    int height = 6600;
    std::vector<Line> lines;
    std::vector<std::string> steps; // "portrait", "title:...", "begin", "end", "abort"
    int measures = 0;

    // Fails with PrintError("...") on this step: "title", "begin", "end" or
    // the n-th drawn text ("draw3"). Empty: never.
    std::string failAt;
    std::string failMessage = "The printer is out of paper.";
    // The job counts as aborted once this many texts have been drawn (-1: never).
    int abortAfterDraws = -1;

    static int widthOf(std::string_view text, const PrintFont &font)
    {
        int characters = 0;
        for (char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80; // UTF-8 lead bytes
        return characters * font.pointSize * 5;
    }

    void setPortrait() override { steps.push_back("portrait"); }
    void setJobTitle(std::string_view title) override
    {
        failIf("title");
        steps.push_back("title:" + std::string(title));
    }
    int pageWidth() override { return width; }
    int pageHeight() override { return height; }
    void beginDocument() override
    {
        failIf("begin");
        steps.push_back("begin");
        printing_ = true;
    }
    void endDocument() override
    {
        failIf("end");
        steps.push_back("end");
        printing_ = false;
    }
    void abortDocument() override
    {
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

    void setFont(const PrintFont &font) override { font_ = font; }
    int textWidth(std::string_view text) override
    {
        ++measures;
        return widthOf(text, font_);
    }
    void drawText(int x, int y, std::string_view text) override
    {
        failIf("draw" + std::to_string(lines.size() + 1));
        lines.push_back({std::string(text), font_, x, y});
    }

private:
    void failIf(const std::string &step)
    {
        if (step == failAt)
            throw PrintError(failMessage);
    }

    PrintFont font_;
    bool printing_ = false;
    bool aborted_ = false;
};
