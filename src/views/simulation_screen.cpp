#include "views/simulation_screen.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/cp437.h"
#include "design/netlist.h"
#include "ui/frame.h"
#include "ui/program.h"
#include "views/frequency_response.h"
#include "views/oscillograms.h"
#include "views/result_menu.h"
#include "views/simulation_figures.h"

namespace kanalsim {

namespace {

using enum FontId;

// The table across the top, the explanation below it on the left, the
// legend and the frequency panel on the right.
constexpr int kTableLineY = 166;
constexpr int kPanelLineX = 427;
constexpr int kLegendLineY = 308;
constexpr Rect kTableArea{1, 17, 638, kTableLineY - 1};
constexpr Rect kMessageArea{1, 17, 638, frame::kBottomBarLineY - 1};

constexpr int kTitleY = 3;
constexpr int kHeadingY = 22;
constexpr int kFirstRowY = 42;
constexpr int kRowPitch = 16;
constexpr int kNameX = 14;
// Right edges of the number columns.
constexpr int kDesignRight = 270;
constexpr int kSimulatedRight = 420;
constexpr int kDifferenceRight = 560;

constexpr int kExplanationX = 10;
constexpr int kExplanationWidth = kPanelLineX - 2 * kExplanationX;
constexpr int kLinePitch = 13;
constexpr int kParagraphGap = 6;

constexpr ScreenText kTexts[] = {
    {kHeadingY, kNameX, Menu, 1, "Größe", &ColourScheme::fgBlue},
    {kHeadingY, kDesignRight - 60, Menu, 1, "Entwurf", &ColourScheme::fgBlue},
    {kHeadingY, kSimulatedRight - 84, Menu, 1, "Simulation", &ColourScheme::fgBlue},
    {kHeadingY, kDifferenceRight - 92, Menu, 1, "Abweichung", &ColourScheme::fgBlue},
    {kTableLineY + 5, kExplanationX, Menu, 1, "Wo und warum sich beide unterscheiden:", &ColourScheme::fgBlue},
    {kTableLineY + 5, 434, Menu, 1, "Frequenzgang 10 Hz - 100 kHz", &ColourScheme::fgBlue},
    {kTableLineY + 46, 460, Label, 1, "u2  Entwurf (Formeln)", &ColourScheme::fgLightGreen},
    {kTableLineY + 58, 460, Label, 1, "phi Entwurf (Formeln)", &ColourScheme::fgYellow},
    {kTableLineY + 76, 460, Label, 1, "u2  Simulation", &ColourScheme::fgRed},
    {kTableLineY + 88, 460, Label, 1, "phi Simulation", &ColourScheme::fgLightBlue},
    {kTableLineY + 108, 434, Label, 1, "u1 wie in den Oszillogrammen:", &ColourScheme::fgDarkGrey},
    {kTableLineY + 118, 434, Label, 1, "u2 ist bei 10 kHz so groß wie dort.", &ColourScheme::fgDarkGrey},
};
constexpr int kLegendFirstY = kTableLineY + 49;  // the legend's first sample line
constexpr int kSimulatorNameY = kTableLineY + 24;

// The simulated curves are dotted as well as coloured: the schemes for
// paper and slides draw every curve in the one ink.
struct LegendLine {
    int y;
    ColourRole ink;
    std::uint16_t dash;
};
constexpr LegendLine kLegendLines[] = {
    {kLegendFirstY, &ColourScheme::fgLightGreen, 0xFFFF},
    {kLegendFirstY + 12, &ColourScheme::fgYellow, 0xFFFF},
    {kLegendFirstY + 30, &ColourScheme::fgRed, kDotted},
    {kLegendFirstY + 42, &ColourScheme::fgLightBlue, kDotted},
};

int TextWidth(const Program& p, FontId font, std::string_view utf8) {
    const BitmapFont* f = p.text.Font(static_cast<int>(font));
    return f ? f->TextWidth(Cp437FromUtf8(utf8), 1) : 0;
}

void DrawAt(Program& p, int y, int x, FontId font, std::string_view utf8, int colour) {
    DrawText(p, {y, x, font, 1, utf8}, colour);
}

void DrawRightAligned(Program& p, int y, int right, FontId font, std::string_view utf8, int colour) {
    DrawAt(p, y, right - TextWidth(p, font, utf8), font, utf8, colour);
}

// Words into lines no wider than `width`; a '\n' always breaks.
std::vector<std::string> Wrapped(const Program& p, FontId font, std::string_view text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = text.find_first_of(" \n", at);
        const std::string_view word = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        const std::string tried = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && TextWidth(p, font, tried) > width) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = tried;
        }
        if (end == std::string_view::npos) break;
        if (text[end] == '\n') {
            lines.push_back(line);
            line.clear();
        }
        at = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Draws paragraphs from y on; returns the y below them.
int DrawParagraphs(Program& p, int y, int x, int width, const std::vector<std::string>& paragraphs, int colour) {
    for (const std::string& paragraph : paragraphs) {
        for (const std::string& line : Wrapped(p, Running, paragraph, width)) {
            DrawAt(p, y, x, Running, line, colour);
            y += kLinePitch;
        }
        y += kParagraphGap;
    }
    return y;
}

// Four significant digits of the larger of the row's two values, so that
// both columns show the same places: "+10.00 V" beside "+10.00 V", not
// beside "+9.9999 V" rounded to "+10.000 V".
int DecimalsOf(const ComparedQuantity& q) {
    double size = 0;
    for (double v : {q.design, q.simulated})
        if (std::isfinite(v)) size = std::fmax(size, std::fabs(v));
    return size >= 999.95 ? 0 : size >= 99.995 ? 1 : size >= 9.9995 ? 2 : 3;
}

// The sign shown where a voltage, a current or a phase has one.
std::string Value(const ComparedQuantity& q, double value) {
    if (!std::isfinite(value)) return "-";
    // A grounded electrode: microvolts are the simulator's leakage.
    if (std::fabs(value) < 5e-4) value = 0;
    const bool sign = q.unit == "V" || q.unit == "mA" || q.quantity == Quantity::Phase;
    std::string text = FixedPoint(value, DecimalsOf(q), sign && value != 0);
    if (!q.unit.empty()) text += (q.unit == "°" ? "" : " ") + std::string(q.unit);
    return text;
}

std::string DesignValue(const ComparedQuantity& q) { return q.approximate ? "≈ 1" : Value(q, q.design); }
std::string SimulatedValue(const ComparedQuantity& q) { return Value(q, q.simulated); }

std::string Difference(const ComparedQuantity& q) {
    if (!std::isfinite(q.difference)) return "-";
    if (q.differenceInDegrees) return FixedPoint(q.difference, 2, true) + "°";
    return FixedPoint(q.difference, std::fabs(q.difference) >= 10 ? 1 : 2, true) + " %";
}

// Past 1 % (or 1°), a difference is shown in red.
bool Notable(const ComparedQuantity& q) { return std::isfinite(q.difference) && std::fabs(q.difference) > 1.0; }

void DrawTitle(Program& p, const FinishedDesign& d) {
    const std::string title = TitleOf(CircuitNumbered(d.circuitNumber), d.pChannel);
    DrawAt(p, kTitleY, (frame::kRight + 1 - TextWidth(p, Menu, title)) / 2, Menu, title, p.colours.fgBlue);
}

void DrawFrame(Program& p, const FinishedDesign& d) {
    const ColourScheme& c = p.colours;
    Screen& s = p.screen;
    s.Clear();
    s.SetInk(c.fgWhite);
    s.SetBackground(c.bgLightGrey);
    DrawStandardFrame(s);
    FillBars(s, c.bgLightGrey, c.fgWhite);
    DrawTitle(p, d);
    DrawVersionMark(p, kBlue);
}

void DrawComparisonFrame(Program& p) {
    Screen& s = p.screen;
    s.SetInk(p.colours.fgWhite);
    s.Line(0, kTableLineY, frame::kRight, kTableLineY);
    s.Line(kPanelLineX, kTableLineY, kPanelLineX, frame::kBottomBarLineY);
    s.Line(kPanelLineX, kLegendLineY, frame::kRight, kLegendLineY);
    DrawTexts(p, kTexts);
    for (const LegendLine& line : kLegendLines) {
        const float y = static_cast<float>(line.y);
        s.Line(434, y, 454, y, p.colours.*line.ink, line.dash);
    }
}

void DrawTable(Program& p, const SimulationFigures& figures) {
    const ColourScheme& c = p.colours;
    int y = kFirstRowY;
    for (const ComparedQuantity& q : figures.quantities) {
        DrawAt(p, y, kNameX, Running, q.name, c.fgWhite);
        DrawRightAligned(p, y, kDesignRight, Running, DesignValue(q), c.fgWhite);
        DrawRightAligned(p, y, kSimulatedRight, Running, SimulatedValue(q), c.fgWhite);
        DrawRightAligned(p, y, kDifferenceRight, Running, Difference(q), Notable(q) ? c.fgRed : c.fgWhite);
        y += kRowPitch;
        p.platform.ServeTraps();
    }
}

void DrawCurves(Program& p, const FinishedDesign& d, const SimulationFigures& figures) {
    const ColourScheme& c = p.colours;
    const FrequencyVariant variant = FrequencyVariantOf(DesignOf(d.circuitNumber, d.variant));
    const float gridStep = ScaleOf(d.record.UB).gridStep;
    const float swing = FrequencyPanelSwing(variant, d.record, FrequencyPanelMaxU2pp(variant, d.record));
    auto draw = [&](const std::vector<ResponseSample>& curve, int amplitudeInk, int phaseInk, bool dotted) {
        for (const ResponseSample& point : curve) {
            const float x = FrequencyPanelX(static_cast<float>(point.hz));
            if (dotted && ToPixel(x) % 2 != 0) continue;
            const float amplitude = FrequencyPanelAmplitudeY(static_cast<float>(point.gain) * swing, gridStep);
            const float phase = FrequencyPanelPhaseY(variant, static_cast<float>(point.phaseDeg));
            if (InFrequencyPanel(amplitude)) p.screen.SetPoint(x, amplitude, amplitudeInk);
            if (InFrequencyPanel(phase)) p.screen.SetPoint(x, phase, phaseInk);
        }
        p.platform.ServeTraps();
    };
    draw(figures.designCurve, c.fgLightGreen, c.fgYellow, false);
    draw(figures.simulatedCurve, c.fgRed, c.fgLightBlue, true);
}

void DrawComparison(Program& p, const FinishedDesign& d, const SimulationResult& result) {
    const SimulationFigures figures = CompareWithSimulation(d, result);
    FillRect(p.screen, kTableArea, p.colours.bgLightGrey);
    DrawComparisonFrame(p);
    DrawTable(p, figures);
    DrawAt(p, kSimulatorNameY, 434, Label, "Simulator: " + result.simulator, p.colours.fgDarkGrey);
    DrawParagraphs(p, kTableLineY + 24, kExplanationX, kExplanationWidth, figures.explanation, p.colours.fgWhite);
    DrawFrequencyResponseFrame(p, d.record, CircuitNumbered(d.circuitNumber).stage);
    DrawCurves(p, d, figures);
    PlayFrequencyResponseCue(p);
}

std::string_view HeadingOf(SimulationStatus status) {
    switch (status) {
        case SimulationStatus::Done: return "";
        case SimulationStatus::NotInstalled: return "Kein Schaltungssimulator";
        case SimulationStatus::Failed: return "Die Simulation ist fehlgeschlagen";
        case SimulationStatus::TimedOut: return "Die Simulation dauerte zu lange";
    }
    return "";
}

// Why there is nothing to compare, in the same frame.
void DrawMessage(Program& p, std::string_view heading, const std::string& message) {
    FillRect(p.screen, kMessageArea, p.colours.bgLightGrey);
    const int width = 540;
    const int x = (frame::kRight + 1 - width) / 2;
    DrawAt(p, 150, x, Menu, heading, p.colours.fgRed);
    DrawParagraphs(p, 176, x, width, {message}, p.colours.fgWhite);
    p.platform.Beep();
}

// The host's words; the fonts have no "…".
void DrawProgress(Program& p, std::string text) {
    for (std::size_t at; (at = text.find("…")) != std::string::npos;) text.replace(at, std::string("…").size(), "...");
    FillRect(p.screen, kTableArea, p.colours.bgLightGrey);
    if (!text.empty()) DrawAt(p, 80, (frame::kRight + 1 - TextWidth(p, Menu, text)) / 2, Menu, text, p.colours.fgBlue);
}

void OpenSimulation(Program& p) {
    if (!p.learner.finishedDesign) return;
    p.DisarmNotesKeys();  // the main menu may be what is left
    throw ScreenTransfer(ScreenId::Simulation);
}

}  // namespace

void InstallSimulationKey(Program& p) {
    p.platform.ArmTrap(TrapKey::F8);
    p.platform.SetTrapHandler(TrapKey::F8, [&p] { OpenSimulation(p); });
}

std::span<const ScreenText> SimulationScreenTexts() { return kTexts; }

ScreenId RunSimulationScreen(Program& p) {
    if (!p.learner.finishedDesign) return ScreenId::MainMenu;
    const FinishedDesign d = *p.learner.finishedDesign;
    DrawFrame(p, d);
    const Netlist netlist = MakeNetlist(d);
    if (!netlist.made()) {
        p.learner.simulation = Learner::ShownSimulation{d, {}, netlist.refusal};
        DrawMessage(p, "Keine Simulation: dieser Entwurf ergibt keine Schaltung", netlist.refusal);
    } else {
        const SimulationResult result =
            p.platform.Simulate(netlist.text, [&p](const std::string& text) { DrawProgress(p, text); });
        p.learner.simulation = Learner::ShownSimulation{d, result, {}};
        if (result.done())
            DrawComparison(p, d, result);
        else
            DrawMessage(p, HeadingOf(result.status), result.message);
    }
    const Key enter = key::Char(key::kEnter);
    while (ShowAfterViewsMenu(p) != enter) {
    }
    return ScreenId::MainMenu;
}

}  // namespace kanalsim
