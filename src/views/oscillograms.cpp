#include "views/oscillograms.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "design/picture_format.h"
#include "design/pi.h"
#include "ui/frame.h"
#include "ui/program.h"

namespace kanalsim {

namespace {

using enum FontId;


constexpr Rect kPanel{428, 157, 638, 308};
constexpr int kTop = 186;
constexpr int kBottom = 286;
constexpr int kPlotHeight = 100;
constexpr float kJfetGateLevel = 261;  // 25 px above 0 V, although UG0 is 0 V there

constexpr ScreenText kTitle{158, 430, Running, 1, "Oszillogramme:"};
constexpr ScreenText kLabels[] = {
    {186, 448, Label, 1, "\x18", &ColourScheme::fgBlue},  // upward arrow
    {196, 438, Label, 1, " u2", &ColourScheme::fgLightGreen},
    {202, 438, Label, 1, "───", &ColourScheme::fgLightGreen},
    {210, 438, Label, 1, "Vss", &ColourScheme::fgLightGreen},
    {280, 443, Label, 1, "0V", &ColourScheme::fgBlue},
};

constexpr ScreenText kDescriptionTitle{412, 5, Running, 0, "Beschreibung der Oszillogramme:"};
constexpr ScreenText kDescription[] = {
    {426, 5, Label, 0, "Bei der Source-Schaltung ist u2 zu u1 um 180° phasenverschoben. Das gilt erst"},
    {438, 5, Label, 0, "ab ca. 10*fgu, wenn Ck keinen Einfluss mehr auf die Phase hat. Wegen Ck wird "},
    {450, 5, Label, 0, "auch die volle Verstärkung erst ab ca. 10*fgu erreicht. Vorher dämpft Ck die u1."},
};

// Where the composed texts stand; their widest forms are listed for the
// checks of glyphs and placement.
constexpr int kValueY = 177;         // "UB=", "max. u2="
constexpr int kInputY = 288;         // "max. u1="
constexpr int kGainY = 298;          // "Anzeigeverstärkung u1: x"
constexpr int kMaxX = 530;
constexpr int kLevelTextX = 462;     // "UD0=", "US0="
constexpr int kLevelNameX = 575;     // "UG0"
constexpr int kLevelValueX = 608;
constexpr int kGateSourceNameX = 613;  // "US0" of the gate circuits

bool Defined(float v) { return std::isfinite(v); }

// Rows from `top` to `top + height - 1` lie in the panel. A design
// without meaning can put a level or a trace anywhere: what would leave
// the panel is not drawn, so nothing lands on the schematic or the worked
// solution. (A drain circuit's u1 runs below or above the plot, inside.)
bool InPanel(float top, int height = 1) {
    return Defined(top) && ToPixel(top) >= kPanel.top && ToPixel(top) + height - 1 <= kPanel.bottom;
}

constexpr int kLabelHeight = 8;

// A plot point; undefined coordinates (vu = 0, say) and points off the
// panel set none.
void PlotPoint(Program& p, float x, float y, int colour) {
    if (Defined(x) && InPanel(y)) p.screen.SetPoint(x, y, colour);
}

// A level line across the plot, left out when the level is undefined or
// off the panel.
void DrawLevel(Program& p, float y, int right, int colour) {
    if (InPanel(y)) p.screen.Line(kPlotLeft, y, static_cast<float>(right), y, colour);
}

// A level's text, dy from the level, rounded to the nearest pixel; left
// out with its level, and where it would leave the panel.
void DrawTextAtLevel(Program& p, float level, float dy, int x, int colour, std::string_view text) {
    if (!InPanel(level) || !InPanel(level + dy, kLabelHeight)) return;
    DrawText(p, {ToPixel(level + dy), x, Label, 1, text}, colour);
}

// 286 − PxPerVolt · U.
float LevelOf(const VoltScale& scale, float volts) { return static_cast<float>(kBottom) - scale.pxPerVolt * volts; }

// "max. u2=" with the swing in "##.#".
void DrawMaxU2(Program& p, float maxU2pp) {
    DrawText(p, {kValueY, kMaxX, Label, 1, "max. u2=" + FormatPicture(maxU2pp, "##.#") + "Vss"},
             p.colours.fgLightGreen);
}

// The input swing for maxU2pp, peak-to-peak; NaN when vu is 0 or undefined.
float MaxU1pp(float maxU2pp, float vu) {
    const float m = std::fabs(vu);
    return m > 0.0f ? maxU2pp / m : kUndefined;
}

// The swings of the source and gate circuits: MaxU2pp from UD0 and URa,
// the input swing in mVss and the display gain of its trace, returned.
int DrawSwings(Program& p, float maxU2pp) {
    DrawMaxU2(p, maxU2pp);
    const int gain = DisplayGain(p.learner.record.vu);
    const float u1 = MaxU1pp(maxU2pp, p.learner.record.vu);
    DrawText(p, {kInputY, kMaxX, Label, 1, "max. u1=" + FormatPicture(1000.0f * u1, "####") + "mVss"},
             p.colours.fgCyan);
    const float shown = gain > 0 ? static_cast<float>(gain) : kUndefined;
    DrawText(p, {kGainY, 468, Label, 1, "Anzeigeverstärkung u1: x" + FormatPicture(shown, "###")}, p.colours.fgCyan);
    return gain;
}

// The sample times and their sines, worked out once: every trace of every
// circuit runs through the same samples.
struct SampleSines {
    std::vector<float> t, sine;
};

const SampleSines& Sines() {
    static const SampleSines table = [] {
        SampleSines s;
        // Summed, so the times drift as a float sum does: 67 of the 1491
        // samples land a column away from 1 + 0.1 * i.
        for (float t = 1.0f; t <= 150.0f; t += 0.1f) {
            s.t.push_back(t);
            s.sine.push_back(std::sin(2.0f * kPi / 72.0f * t));
        }
        return s;
    }();
    return table;
}

// The peak of u2 counted in grid steps.
float SineAmplitude(float maxU2pp, float UB) { return OneVoltGrid(UB) ? maxU2pp / 2.0f : maxU2pp / 4.0f; }

// The two traces: `points(a)` gives the y of u2 and of u1 for the
// displacement a = SineAmplitude · GridStep · s of the sample s.
template <typename Points>
void DrawTraces(Program& p, const VoltScale& scale, float maxU2pp, Points points) {
    const float amplitude = SineAmplitude(maxU2pp, p.learner.record.UB) * scale.gridStep;
    const SampleSines& sines = Sines();
    for (std::size_t i = 0; i < sines.t.size(); ++i) {
        const float t = sines.t[i];
        const float s = sines.sine[i];
        const auto [u2, u1] = points(amplitude * s);
        const float x = static_cast<float>(kPlotLeft) + t;
        PlotPoint(p, x, u2, p.colours.fgLightGreen);
        PlotPoint(p, x, u1, p.colours.fgLightCyan);
        p.platform.ServeTraps();
    }
}

// u1 = level + d / vu · gain, undefined without a gain or at vu = 0,
// which leaves no input swing to draw.
float InputTrace(float level, float d, float vu, int gain) {
    return gain > 0 && vu != 0.0f ? level + d / vu * static_cast<float>(gain) : kUndefined;
}

// The UD0 line and text of the source and gate circuits.
float DrawDrainLevel(Program& p, const VoltScale& scale) {
    const float yD = LevelOf(scale, p.learner.record.UD0);
    DrawLevel(p, yD, kLevelRight, p.colours.fgBlue);
    DrawTextAtLevel(p, yD, -8.0f, kLevelTextX, p.colours.fgBlue, "UD0=" + p.learner.record.UD0Text + "V");
    return yD;
}

// Where the name and value of a dark grey level stand, from the level.
struct LevelLabels {
    std::string_view name;
    float nameDy;
    int nameX;
    float valueDy;
};
constexpr LevelLabels kSourceGateLabels{"UG0", -8, kLevelNameX, -3};
constexpr LevelLabels kDrainGateLabels{"UG0", 2, kLevelNameX, 2};
constexpr LevelLabels kGateSourceLabels{"US0", -8, kGateSourceNameX, 2};

// The level's value in "##.#", without sign.
void DrawLevelLabels(Program& p, float y, float volts, const LevelLabels& at) {
    const int ink = p.colours.fgDarkGrey;
    DrawTextAtLevel(p, y, at.nameDy, at.nameX, ink, at.name);
    DrawTextAtLevel(p, y, at.valueDy, kLevelValueX, ink, FormatPicture(volts, "##.#") + "V");
}

float Swing(float swing, float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return kUndefined;
    return swing > 0.0f ? swing : 0.0f;
}

}  // namespace

std::span<const float> OscillogramTimes() { return Sines().t; }

VoltScale ScaleOf(float UB) {
    if (!(UB > 0.0f) || !std::isfinite(UB)) return {kUndefined, kUndefined};
    return {100.0f / UB, OneVoltGrid(UB) ? 100.0f / UB : 200.0f / UB};
}

float SourceMaxU2pp(const DesignRecord& r) {
    return Swing(r.UD0 < r.URa ? 2.0f * r.UD0 : 2.0f * r.URa, r.UD0, r.URa);
}

float DrainMaxU2pp(const DesignRecord& r) {
    return Swing(r.US0 <= r.UB / 2.0f ? 2.0f * r.US0 : 2.0f * (r.UB - r.US0), r.US0, r.UB);
}

int DisplayGain(float vu) {
    const float m = std::fabs(vu);
    if (!std::isfinite(m)) return 0;
    if (m < 20.0f) return 2;
    if (m < 50.0f) return 5;
    if (m < 100.0f) return 10;
    return 20;
}

void DrawGridRows(Program& p, int bottom, float gridStep) {
    if (!(gridStep > 0.0f) || !std::isfinite(gridStep)) return;
    Screen& s = p.screen;
    const float lines = static_cast<float>(kPlotHeight) / gridStep;
    if (lines > static_cast<float>(kPlotHeight)) {
        // Closer than the pixel grid: every row once, not UB/2 lines.
        for (int y = ToPixel(static_cast<float>(bottom) - gridStep); y >= bottom - kPlotHeight; --y) {
            s.Line(kPlotLeft, static_cast<float>(y), kPlotRight, static_cast<float>(y), {}, kDotted);
            p.platform.ServeTraps();
        }
        return;
    }
    float y = static_cast<float>(bottom) - gridStep;
    for (int k = 1; static_cast<float>(k) <= lines; ++k) {
        s.Line(kPlotLeft, y, kPlotRight, y, {}, kDotted);
        p.platform.ServeTraps();
        y -= gridStep;
    }
}

void DrawOscillogramFrame(Program& p) {
    const ColourScheme& c = p.colours;
    Screen& s = p.screen;
    FillRect(s, kPanel, c.bgLightGrey);
    DrawText(p, kTitle);
    s.SetInk(c.fgWhite);
    s.Box(kPlotLeft, kTop, kPlotRight, kBottom);
    s.Fill(470, 200, c.bgLightGrey, c.fgWhite);

    DrawGridRows(p, kBottom, ScaleOf(p.learner.record.UB).gridStep);
    for (int k = 1; k <= 10; ++k) {
        const auto x = static_cast<float>(kPlotLeft + 15 * k);
        s.Line(x, kTop, x, kBottom, {}, kDotted);
        p.platform.ServeTraps();
    }
    DrawText(p, {kValueY, kPlotLeft, Label, 1, "UB=" + p.learner.record.UBText + "V"}, c.fgBlue);
    DrawTexts(p, kLabels);
}

void DrawSourceOscillogram(Program& p) {
    const DesignRecord& r = p.learner.record;
    const ColourScheme& c = p.colours;
    const VoltScale scale = ScaleOf(r.UB);
    const float yD = DrawDrainLevel(p, scale);

    const float yG = p.learner.design() == Design::SourceEnhancement ? LevelOf(scale, r.UG0) : kJfetGateLevel;
    DrawLevelLabels(p, yG, r.UG0, kSourceGateLabels);
    DrawLevel(p, yG, kPlotRight, c.fgDarkGrey);

    const float maxU2pp = SourceMaxU2pp(r);
    const int gain = DrawSwings(p, maxU2pp);
    // u2 falls while u1 rises: antiphase.
    DrawTraces(p, scale, maxU2pp, [&](float amplitude_s) {
        const float d = -amplitude_s;
        return std::pair{yD - d, InputTrace(yG, d, r.vu, gain)};
    });
}

void DrawDrainOscillogram(Program& p) {
    const DesignRecord& r = p.learner.record;
    const ColourScheme& c = p.colours;
    const VoltScale scale = ScaleOf(r.UB);
    const float yS = LevelOf(scale, r.US0);
    DrawLevel(p, yS, kLevelRight, c.fgBlue);
    const float yG = LevelOf(scale, r.UG0);
    DrawLevel(p, yG, kPlotRight, c.fgDarkGrey);

    const float maxU2pp = DrainMaxU2pp(r);
    DrawMaxU2(p, maxU2pp);
    const float u1 = maxU2pp;  // gain 1
    DrawText(p, {kInputY, kMaxX, Label, 1, "max. u1=" + FormatPicture(u1, "##.#") + "Vss"}, c.fgCyan);
    // In phase, equal amplitude, u1 offset by the gate-source voltage.
    DrawTraces(p, scale, maxU2pp, [&](float amplitude_s) {
        const float d = -amplitude_s;
        return std::pair{yS + d, yG + d};
    });

    DrawTextAtLevel(p, yS, -8.0f, kLevelTextX, c.fgBlue, "US0=" + r.US0Text + "V");
    DrawLevelLabels(p, yG, r.UG0, kDrainGateLabels);
}

void DrawGateOscillogram(Program& p) {
    const DesignRecord& r = p.learner.record;
    const ColourScheme& c = p.colours;
    const VoltScale scale = ScaleOf(r.UB);
    const float yD = DrawDrainLevel(p, scale);

    const float yS = LevelOf(scale, r.US0);
    DrawLevelLabels(p, yS, r.US0, kGateSourceLabels);
    DrawLevel(p, yS, kPlotRight, c.fgDarkGrey);

    const float maxU2pp = SourceMaxU2pp(r);
    const int gain = DrawSwings(p, maxU2pp);
    // Both rise together: in phase.
    DrawTraces(p, scale, maxU2pp, [&](float amplitude_s) {
        const float d = amplitude_s;
        return std::pair{yD - d, InputTrace(yS, -d, r.vu, gain)};
    });
}

void DrawOscillogramDescription(Program& p) {
    const ColourScheme& c = p.colours;
    // The lower end of the worked solution's vertical rule goes.
    p.screen.Line(50, 411, 50, 462, c.bgLightGrey);
    p.screen.Line(1, 410, 427, 410, c.fgWhite);
    DrawText(p, kDescriptionTitle);
    DrawTexts(p, kDescription);
}

}  // namespace kanalsim
