#include "catalogue/circuit_screen.h"

#include <iterator>

#include "calculator/drain_design.h"
#include "calculator/enhancement_design.h"
#include "calculator/gate_design.h"
#include "calculator/source_design.h"
#include "calculator/value_entry.h"
#include "catalogue/circuit_calculation.h"
#include "catalogue/descriptions.h"
#include "catalogue/schematics.h"
#include "encyclopedia/curves.h"
#include "ui/frame.h"
#include "ui/program.h"
#include "ui/screen_text.h"
#include "views/result_menu.h"
#include "views/result_stage.h"

namespace kanalsim {

namespace {

using enum FontId;

// By circuit, in the order of kCircuits.
constexpr CircuitTitle kTitles[] = {
    {{3, 127, Menu, 1, "Source-Schaltung mit einem     Kanal-Sperrschicht-FET", kBlue}, 320},
    {{3, 140, Menu, 1, "Drain-Schaltung mit einem     Kanal-Sperrschicht-FET", kBlue}, 322},
    {{3, 143, Menu, 1, "Gate-Schaltung mit einem     Kanal-Sperrschicht-FET", kBlue}, 321},
    {{3, 127, Menu, 1, "Source-Schaltung mit einem     Kanal-MOS-Verarmungs-FET", kBlue}, 320},
    {{3, 140, Menu, 1, "Drain-Schaltung mit einem     Kanal-MOS-Verarmungs-FET", kBlue}, 322},
    {{3, 143, Menu, 1, "Gate-Schaltung mit einem     Kanal-MOS-Verarmungs-FET", kBlue}, 321},
    {{3, 127, Menu, 1, "Source-Schaltung mit einem     Kanal-MOS-Anreicherungs-FET", kBlue}, 320},
    {{3, 140, Menu, 1, "Drain-Schaltung mit einem     Kanal-MOS-Anreicherungs-FET", kBlue}, 321},
    {{3, 143, Menu, 1, "Gate-Schaltung mit einem     Kanal-MOS-Anreicherungs-FET", kBlue}, 320},
};
static_assert(std::size(kTitles) == kCircuitCount, "one row each");

// The schematic's origin and the transfer characteristic's.
constexpr float kSchematicX = 428, kSchematicY = 3;
constexpr float kPlotX = 304, kPlotY = 16;

// The panel borders inside the standard frame.
constexpr int kPanelLineX = 427;
constexpr int kHintPanelLineY = 156;

void DrawTitle(Program& p, const CircuitTitle& t) {
    DrawText(p, t.title);
    DrawText(p, {t.title.y, t.prefixX, t.title.font, t.title.mode, PrefixOf(p.learner.channel), kBlue});
}

void DrawTransferCharacteristic(Program& p) {
    const bool enhancement = p.learner.circuit().fet == Fet::Enhancement;
    const bool n = p.learner.channel == Channel::N;
    const Plot plot = enhancement ? (n ? Plot::EnhancementTransferN : Plot::EnhancementTransferP)
                                  : (n ? Plot::TransferN : Plot::TransferP);
    DrawPlot(p, plot, {kPlotX, kPlotY}, PlotPlace::CircuitScreen);
}

}  // namespace

std::span<const CircuitTitle> CircuitTitles() { return kTitles; }

namespace {

void DrawCircuitFrame(Program& p) {
    Screen& s = p.screen;
    DrawStandardFrame(s);
    s.Line(kPanelLineX, frame::kTitleBarLineY, kPanelLineX, frame::kBottomBarLineY);
    s.Line(kPanelLineX, kHintPanelLineY, frame::kRight, kHintPanelLineY);
    FillBars(s, p.colours.bgLightGrey, p.colours.fgWhite);
}

}  // namespace

void DrawCircuitScreen(Program& p) {
    const ColourScheme& c = p.colours;
    Screen& s = p.screen;
    s.Clear();
    s.SetInk(c.fgWhite);
    s.SetBackground(c.bgLightGrey);
    DrawCircuitFrame(p);
    DrawTitle(p, kTitles[RowOf(p.learner.circuit())]);
    {
        const ScopedOrigin schematic(s, kSchematicX, kSchematicY);
        DrawCircuit(p, CircuitDrawingOf(p.learner.circuitNumber, p.learner.variant));
    }
    DrawCircuitDescription(p);
    DrawTransferCharacteristic(p);
    DrawVersionMark(p, kBlue);
}

ScreenId RunCircuitScreen(Program& p) {
    if (!FindCircuit(p.learner.circuitNumber)) return ScreenId::MainMenu;
    // F10 armed by an earlier design reopens this circuit as it is now.
    KeepNewCalculationCircuit(p);
    DrawCircuitScreen(p);
    return RunCircuitCalculation(p);
}

}  // namespace kanalsim
