#include "encyclopedia/type_page.h"

#include "platform/wait_for_key.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;

// What the two columns share on every page.
struct ColumnFrame {
    ScreenText heading;
    ScreenText caption;  // placed by the page
    std::string_view polarity;
    float plotX, plotY;
    Plot output;
};
// Index 0 is N and 1 is P, matching TypePageLayout::columns; swapping one array alone would put N
// headings over P drawings. Texts give y before x, so the P heading stands at x 535, y 18. The
// captions' 0, 0 is replaced in Caption().
constexpr ColumnFrame kColumnFrames[] = {
    {{18, 25, Menu, 1, "N-Kanal-Typ", &ColourScheme::fgLightBlue},
     {0, 0, Label, 1, "N-Kanal-Typ", &ColourScheme::fgLightBlue}, "n", 6, 320, Plot::OutputN},
    {{18, 535, Menu, 1, "P-Kanal-Typ", &ColourScheme::fgRed},
     {0, 0, Label, 1, "P-Kanal-Typ", &ColourScheme::fgRed}, "p", 320, 320, Plot::OutputP},
};

ScreenText Caption(const TypePageColumn& column, const ColumnFrame& frame) {
    return Placed(frame.caption, static_cast<float>(column.captionX), static_cast<float>(column.captionY));
}

// The terminal letters beside the symbol, from its centre.
constexpr ScreenText kSymbolLetters[] = {
    {-20, 13, Label, 1, "D"},
    {-2, -23, Label, 1, "G"},
    {12, 13, Label, 1, "S"},
};

constexpr ScreenText kBackHint{frame::kLegendY, 10, Menu, 1, "<┘=zurück zur Übersicht", &ColourScheme::hintColour};

// Between the two plot pairs, down to the bottom bar's line.
constexpr int kPlotDividerX = 319;

void DrawColumn(Program& p, const TypePageLayout& page, const TypePageColumn& column, const ColumnFrame& frame) {
    Screen& s = p.screen;
    DrawText(p, frame.heading);
    {
        const ScopedOrigin structure(s, column.structureOrigin);
        s.MoveTo(column.structureOrigin);
        // The structures draw in the pen colour; it is fgWhite after any
        // earlier drawing, and set here so that it is on a first one too.
        p.turtle.Draw("C=fgWhite;");
        page.drawStructure(p, column.structure);
    }
    const ScopedOrigin symbol(s, column.symbolCentre);
    DrawCircledSymbol(p, {0, 0}, page.symbol, frame.polarity);
    DrawTexts(p, kSymbolLetters);
}

void DrawPlots(Program& p, const TypePageColumn& column, const ColumnFrame& frame) {
    const PlotOrigin at{frame.plotX, frame.plotY};
    DrawPlot(p, column.transfer, at);
    DrawPlot(p, frame.output, at);
    DrawPlaced(p, column.curveLabels, at.x, at.y);
}

// Keys typed while the page was drawn go with the one that leaves it.
void WaitAndDiscardKeys(Platform& platform) {
    WaitUntilKeyWaiting(platform);
    while (platform.KeyWaiting()) platform.ReadKey();
}

}  // namespace

ScreenId ShowTypePage(Program& p, const TypePageLayout& page) {
    BeginEncyclopediaScreen(p);
    DrawText(p, page.title);
    for (int i = 0; i < 2; ++i) DrawColumn(p, page, page.columns[i], kColumnFrames[i]);

    DrawTexts(p, page.texts);
    // The underline strings only move and draw, so they take whatever pen colour is current; the
    // symbols and texts before them may have left another.
    p.turtle.Draw("C=fgWhite;");
    for (const std::string_view underline : page.underlines) p.turtle.Draw(underline);
    p.screen.Line(kPlotDividerX, 320, kPlotDividerX, frame::kBottomBarLineY, p.colours.fgWhite);

    for (int i = 0; i < 2; ++i) DrawPlots(p, page.columns[i], kColumnFrames[i]);
    for (int i = 0; i < 2; ++i) DrawText(p, Caption(page.columns[i], kColumnFrames[i]));
    DrawText(p, kBackHint);

    // The wait loop only looks for a key and leaves it queued; the second loop then removes it
    // with the rest, so the overview doesn't take it as a type choice.
    WaitAndDiscardKeys(p.platform);
    return ScreenId::FetTypeOverview;
}

}  // namespace kanalsim
