#include "views/frequency_response.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <span>

#include "ui/frame.h"
#include "ui/program.h"
#include "views/oscillograms.h"

namespace kanalsim {

namespace {

using enum FontId;


constexpr Rect kPanel{428, 309, 638, 462};
constexpr int kTop = 339;
constexpr int kBottom = 439;
constexpr int kPhaseMiddle = 389;
constexpr float kDecadeWidth = 37.5f;
// The curves sit on 460 and 37.25 pixels a decade, up to 2 pixels right of
// the grid, and end at x 609.
constexpr float kCurveLeft = 460.0f;
constexpr float kCurveDecade = 37.25f;

constexpr ScreenText kTitle{311, 430, Running, 1, "Frequenzgang:"};
constexpr ScreenText kLabels[] = {
    {340, 448, Label, 1, "\x18", &ColourScheme::fgLightGreen},  // upward arrow
    {350, 438, Label, 1, " u2", &ColourScheme::fgLightGreen},
    {356, 438, Label, 1, "───", &ColourScheme::fgLightGreen},
    {364, 438, Label, 1, "Vss", &ColourScheme::fgLightGreen},
    {432, 443, Label, 1, "0V", &ColourScheme::fgBlue},
    {443, 453, Label, 1, "10 30 100    1k     10k   100k", &ColourScheme::fgDarkGrey},
    {453, 453, Label, 1, "  20     300    3k    20k", &ColourScheme::fgDarkGrey},
    {453, 602, Label, 1, "\x1A" "f/Hz", &ColourScheme::fgDarkGrey},  // right arrow
    {350, 615, Label, 1, "phi", &ColourScheme::fgYellow},
};
constexpr int kUBTextY = 330;

// The phase axis: frame top, middle line, frame bottom.
constexpr ScreenText kLaggingPhase[] = {
    {334, 608, Label, 1, " 0°", &ColourScheme::fgYellow},
    {386, 610, Label, 1, "-90°", &ColourScheme::fgYellow},
    {432, 608, Label, 1, "-180°", &ColourScheme::fgYellow},
    {429, 553, Label, 1, "phi u2/u1", &ColourScheme::fgYellow},
};
constexpr ScreenText kLeadingPhase[] = {
    {334, 608, Label, 1, "+90°", &ColourScheme::fgYellow},
    {386, 610, Label, 1, " 0°", &ColourScheme::fgYellow},
    {432, 608, Label, 1, "-90°", &ColourScheme::fgYellow},
    {390, 553, Label, 1, "phi u2/u1", &ColourScheme::fgYellow},
};

// The 20 Hz and 20 kHz lines reach below the frame: the audio band.
struct IntermediateLine {
    // Frequency divided by 10 Hz, the left edge: 300 is 3 kHz and lies log10(300) = 2.48 decades,
    // or 93 pixels, to the right.
    float m;
    int bottom;
};
constexpr IntermediateLine kIntermediateLines[] = {{2, 450}, {3, 439}, {30, 439}, {300, 439}, {2000, 450}};

void DottedLine(Program& p, float x1, float y1, float x2, float y2) {
    p.screen.Line(x1, y1, x2, y2, {}, kDotted);
    // Serving traps after each line lets a trap key act while the grid is still being drawn.
    p.platform.ServeTraps();
}

float Squared(float v) { return v * v; }

// The source circuits lag by 180° minus the lead of the high-pass.
bool LagsBy180(FrequencyVariant variant) {
    return variant == FrequencyVariant::Source || variant == FrequencyVariant::EnhancementSource;
}
// Where a lead of 0° lies: the frame's bottom for the lagging stages.
float PhaseBaseOf(FrequencyVariant variant) {
    return static_cast<float>(LagsBy180(variant) ? kBottom : kPhaseMiddle);
}

// What a variant reads of the design: Ck against the input resistance,
// and the gain that makes u2 of the part of the input past Ck.
struct ResponseStage {
    FrequencyVariant variant;
    const DesignRecord& r;

    float InputResistance() const { return variant == FrequencyVariant::Source ? r.Rg_Ohm : r.reing_Ohm; }

    // MaxU2pp / vu, or MaxU2pp for the drain circuits, in grid units.
    float InputSwingScaled(float maxU2pp) const {
        float swing = maxU2pp;
        if (variant != FrequencyVariant::Drain) {
            const float vu = std::fabs(r.vu);
            swing = vu > 0.0f ? maxU2pp / vu : kUndefined;
        }
        return OneVoltGrid(r.UB) || std::isnan(r.UB) ? swing : swing / 2.0f;
    }

    float Output(float f, float pi, float ui) const {
        switch (variant) {
            case FrequencyVariant::Source: {
                const float w = 2.0f * pi * f;
                const float Zs = 1.0f / std::sqrt(Squared(1.0f / r.Rs) + Squared(w * r.Cs));
                const float theta = std::atan(r.Rs * w * r.Cs);
                // This part shrinks as f rises: with w·Rs·Cs = 1 and Rs = 1000, Zs is 707, theta
                // 45° and Re 500. It then adds to rDS_Ohm before Ra is put in parallel.
                const float Re = std::cos(theta) * Zs;  // real part of Rs ║ Cs
                const float Rp = ((Re + r.rDS_Ohm) * r.Ra) / ((Re + r.rDS_Ohm) + r.Ra);
                return std::fabs(Rp * r.S_AV * ui);
            }
            // No gain is applied, which is why InputSwingScaled leaves out the division by vu for
            // this variant.
            case FrequencyVariant::Drain: return ui;
            case FrequencyVariant::Gate: {
                const float Rp = (r.rDS_Ohm * r.Ra) / (r.rDS_Ohm + r.Ra);
                return std::fabs(Rp * r.S_AV * ui);
            }
            case FrequencyVariant::EnhancementSource: return std::fabs(r.vu * ui);
        }
        return kUndefined;
    }

    bool Lagging() const { return LagsBy180(variant); }
    float PhaseBase() const { return PhaseBaseOf(variant); }
};

}  // namespace

std::vector<FrequencyPoint> FrequencyResponsePoints(FrequencyVariant variant, const DesignRecord& record,
                                                    float maxU2pp, float gridStep) {
    constexpr float pi = kPi;
    const ResponseStage stage{variant, record};
    const float Rin = stage.InputResistance();
    const float swing = stage.InputSwingScaled(maxU2pp);
    const float base = stage.PhaseBase();

    std::vector<FrequencyPoint> points;
    points.reserve(kDecades * kFrequenciesPerDecade);
    float f0 = 10.0f;
    for (int d = 0; d < kDecades; ++d, f0 *= 10.0f) {
        const float step = 0.05f * f0;
        for (int i = 0; i < kFrequenciesPerDecade; ++i) {
            const float f = f0 + step * static_cast<float>(i);
            const float Xc = 1.0f / (2.0f * pi * f * record.Ck);
            const float Z = std::hypot(Rin, Xc);  // √(Rin² + Xc²) without overflow
            const float ui = Rin * swing / Z;
            const float phi = std::atan(Xc / Rin);
            const float u2 = stage.Output(f, pi, ui);
            const float lead = 180.0f * phi / pi;
            points.push_back({f, FrequencyPanelX(f), FrequencyPanelAmplitudeY(u2, gridStep),
                              base - lead * 50.0f / 90.0f, stage.Output(f, pi, Rin / Z),
                              stage.Lagging() ? lead - 180.0f : lead});
        }
    }
    return points;
}

FrequencyVariant FrequencyVariantOf(Design design) {
    switch (design) {
        case Design::Source: return FrequencyVariant::Source;
        case Design::SourceEnhancement: return FrequencyVariant::EnhancementSource;
        case Design::Drain:
        case Design::DrainDivider:
        case Design::DrainEnhancement: return FrequencyVariant::Drain;
        case Design::Gate:
        case Design::GateDivider:
        case Design::GateEnhancement: return FrequencyVariant::Gate;
    }
    return FrequencyVariant::Gate;
}

float FrequencyPanelSwing(FrequencyVariant variant, const DesignRecord& record, float maxU2pp) {
    return ResponseStage{variant, record}.InputSwingScaled(maxU2pp);
}

float FrequencyPanelMaxU2pp(FrequencyVariant variant, const DesignRecord& record) {
    return variant == FrequencyVariant::Drain ? DrainMaxU2pp(record) : SourceMaxU2pp(record);
}

float FrequencyPanelX(float f) { return kCurveLeft + kCurveDecade * std::log10(f / 10.0f); }

float FrequencyPanelAmplitudeY(float u2, float gridStep) { return static_cast<float>(kBottom) - gridStep * u2; }

float FrequencyPanelPhaseY(FrequencyVariant variant, float phaseDeg) {
    const float lead = LagsBy180(variant) ? phaseDeg + 180.0f : phaseDeg;
    return PhaseBaseOf(variant) - lead * 50.0f / 90.0f;
}

bool InFrequencyPanel(float y) { return std::isfinite(y) && ToPixel(y) > kPanel.top && ToPixel(y) <= kPanel.bottom; }

// F10 acts between the notes.
void PlayFrequencyResponseCue(Program& p) {
    for (float hz : {p.notes.C5, p.notes.G5, p.notes.C5, p.notes.E5}) {
        p.PlayNote(hz, 5);
        p.platform.ServeTraps();
    }
}

void DrawFrequencyResponse(Program& p, FrequencyVariant variant) {
    const ColourScheme& c = p.colours;
    // The swing the oscillogram beside it shows.
    const float maxU2pp = FrequencyPanelMaxU2pp(variant, p.learner.record);
    for (const FrequencyPoint& point : FrequencyResponsePoints(variant, p.learner.record, maxU2pp, ScaleOf(p.learner.record.UB).gridStep)) {
        if (InFrequencyPanel(point.amplitudeY)) p.screen.SetPoint(point.x, point.amplitudeY, c.fgLightGreen);
        if (InFrequencyPanel(point.phaseY)) p.screen.SetPoint(point.x, point.phaseY, c.fgYellow);
        p.platform.ServeTraps();
    }
    PlayFrequencyResponseCue(p);
}

void DrawFrequencyResponseFrame(Program& p) {
    const Circuit* circuit = FindCircuit(p.learner.circuitNumber);
    DrawFrequencyResponseFrame(p, p.learner.record, circuit ? circuit->stage : std::optional<Stage>{});
}

void DrawFrequencyResponseFrame(Program& p, const DesignRecord& record, std::optional<Stage> stage) {
    const ColourScheme& c = p.colours;
    Screen& s = p.screen;
    FillRect(s, kPanel, c.bgLightGrey);
    s.SetInk(c.fgWhite);  // as the oscillogram frame left it
    s.Line(427, kPanel.top, kPanel.right, kPanel.top);
    DrawText(p, kTitle);
    s.Box(kPlotLeft, kTop, kPlotRight, kBottom);
    s.Fill(470, 350, c.bgLightGrey, c.fgWhite);

    DrawGridRows(p, kBottom, ScaleOf(record.UB).gridStep);
    for (int k = 1; k <= kDecades; ++k) {
        const float x = static_cast<float>(kPlotLeft) + kDecadeWidth * static_cast<float>(k);
        DottedLine(p, x, kTop, x, kBottom);
    }
    DottedLine(p, kPlotLeft + 1, kPhaseMiddle, kPlotRight - 1, kPhaseMiddle);  // the phase's middle
    for (const IntermediateLine& line : kIntermediateLines) {
        const float x = static_cast<float>(kPlotLeft) + kDecadeWidth * std::log10(line.m);
        DottedLine(p, x, kTop, x, static_cast<float>(line.bottom));
    }
    DrawText(p, {kUBTextY, kPlotLeft, Label, 1, "UB=" + record.UBText + "V"}, c.fgBlue);
    DrawTexts(p, kLabels);
    if (stage) DrawTexts(p, PhaseLabels(*stage));
}


std::span<const ScreenText> FrequencyResponseLabels() { return kLabels; }

std::span<const ScreenText> PhaseLabels(Stage stage) {
    switch (stage) {
        case Stage::Source: return kLaggingPhase;
        case Stage::Drain: return kLeadingPhase;
        case Stage::Gate: return std::span(kLeadingPhase).first(3);  // no caption
    }
    return {};
}

}  // namespace kanalsim
