/*
 * Draws a single page of fonts, symbols, primitives and grid text, then polls for a key. Enter
 * ends the program, "e" first runs a number entry, and any key but Enter returns this screen's own
 * id so that the page is drawn afresh. The helpers share the screen, its current point and the
 * turtle through the program object.
 */
#include "app/demo_screen.h"

#include <cstdio>

#include "app/program.h"
#include "draw/line_input.h"
#include "encyclopedia/fet_symbols.h"

namespace kanalsim {

namespace {

constexpr float kPi = 3.1415927f;

using SymbolDraw = void (*)(Turtle&, std::string_view);
struct SymbolRow {
    int y;
    SymbolDraw upright;
    SymbolDraw turned;
};
constexpr SymbolRow kSymbolRows[] = {
    {47, DrawJfetSymbol, DrawJfetSymbolTurned},
    {95, DrawMosDepletionSymbol, DrawMosDepletionSymbolTurned},
    {145, DrawMosEnhancementSymbol, DrawMosEnhancementSymbolTurned},
};

struct FontSample {
    int font;
    int y;
    const char* text;
};
constexpr FontSample kFontSamples[] = {
    {34, 24, "Feldeffekt-Transistoren"},
    {31, 44, "31: Übersicht aller FET-Grundschaltungen  <┘ = Menü"},
    {32, 60, "32: geg.: UB = +20.0 V, rDS = 25.0 kΩ, Ck = 2∙π∙fgu  « » ° µ ≈ ≥"},
    {35, 72, "35: Außerdem werden die einzelnen FET-Typen erklärt. ÄÖÜ äöü ß"},
};

void DrawSymbols(Program& p) {
    const ColourScheme& c = p.colours;
    p.screen.FillBox(505, 17, 571, 190, c.bgLightBlue);
    p.screen.FillBox(572, 17, 638, 190, c.bgRed);
    const struct {
        float x;
        const char* polarity;
    } columns[] = {{542, "n"}, {609, "p"}};
    // Runs on across both columns: the n forms stand at 360, 405 and 450, the p forms at 495, 540
    // and 585.
    float turned_x = 360;
    for (const auto& column : columns) {
        for (const SymbolRow& row : kSymbolRows) {
            // The symbol functions get no position and draw from the current point, so the circle
            // before each one also places it. Keep the two calls together.
            p.screen.Circle(column.x, static_cast<float>(row.y), 15, c.fgWhite);
            row.upright(p.turtle, column.polarity);
            // The turned forms, gate lead down, in one row below.
            p.screen.Circle(turned_x, 260, 15, c.fgWhite);
            row.turned(p.turtle, column.polarity);
            turned_x += 45;
        }
    }
}

void DrawPrimitives(Program& p) {
    const ColourScheme& c = p.colours;
    // Four quarter arcs with a filled centre, as the structure drawings use them.
    p.screen.Arc(80, 160, 30, 0, kPi / 2, c.fgWhite);
    p.screen.Arc(80, 160, 30, kPi / 2, kPi, c.fgRed);
    p.screen.Arc(80, 160, 30, kPi, 3 * kPi / 2, c.fgLightBlue);
    // The end angle 0 is smaller than the start; the arc runs on through the full turn and closes
    // the ring.
    p.screen.Arc(80, 160, 30, 3 * kPi / 2, 0, c.fgLightGreen);
    p.screen.Circle(170, 160, 25, c.fgWhite);
    // The fill spreads up to the border colour, so the closed outline in that same colour must be
    // there first.
    p.screen.Fill(170, 160, c.pRegionColour, c.fgWhite);
    p.screen.Box(220, 130, 300, 190, c.fgWhite);
    // The seed lies one pixel inside the corner at 220, 130.
    p.screen.Fill(221, 131, c.nRegionColour, c.fgWhite);
    for (int i = 0; i < 5; ++i) {
        const float y = 210 + 8.0f * static_cast<float>(i);
        // The last argument is a 16-bit line pattern: 0xF0F0 has four bits set and four clear,
        // 0xAAAA every second bit.
        p.screen.Line(20, y, 300, y, c.fgDarkGrey, i % 2 ? 0xAAAA : 0xF0F0);
    }
}

}  // namespace

ScreenId ShowDemo(Program& p) {
    const ColourScheme& c = p.colours;
    p.screen.SetBackground(c.bgLightGrey);
    p.screen.SetInk(c.fgWhite);
    p.screen.Clear();
    p.screen.FillBox(0, 0, 639, 16, c.titleBarColour);
    p.screen.Box(0, 0, 639, 479);
    p.screen.Line(0, 16, 639, 16);
    p.screen.Line(0, 463, 639, 463);
    p.text.TextOut(2, 10, c.titleTextColour, 31, 1, "kanalsim: Zeichenschicht");
    for (const FontSample& sample : kFontSamples)
        p.text.TextOut(sample.y, 10, c.fgWhite, sample.font, 1, sample.text);
    DrawSymbols(p);
    DrawPrimitives(p);
    p.grid.SetColour(c.fgYellow);
    p.grid.Locate(27, 3);
    p.grid.Print("Zeichenzellen: Zeile 27, Spalte 3");
    p.text.TextOut(466, 10, c.hintColour, 31, 1, "<┘ = Ende    e = Zahl eingeben    sonst = neu zeichnen");

    Key k;
    // An empty key means none is waiting. The body ends with the mark wiped, so no "?" is left
    // when the loop stops; a key may wait up to 0.4 s.
    while ((k = p.platform.ReadKey()).empty()) {
        p.text.TextOut(466, 500, c.hintColour, 31, 1, "?");
        p.platform.Wait(0.2);
        p.text.TextOut(466, 500, c.bgLightGrey, 31, 1, "?");
        p.platform.Wait(0.2);
    }
    if (k == key::Char(key::kEnter)) return ScreenId::Exit;
    if (k == "e") {
        p.grid.Locate(28, 3);
        p.grid.Print("Wert:");
        const LineInputResult entry = ReadNumber(p.platform, p.grid, 28, 9, {true, 8});
        char shown[32];
        // Cuts the text to fit the buffer, however large the number; 2.5 shows as "= 2.500".
        std::snprintf(shown, sizeof shown, "= %.3f", static_cast<double>(entry.value));
        p.grid.Locate(28, 9);
        p.grid.Print(shown);
        // Keeps the result readable, because the page is redrawn next.
        p.platform.Wait(1.5);
    }
    return ScreenId::Demo;
}

}  // namespace kanalsim
