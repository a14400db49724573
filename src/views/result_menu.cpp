#include "views/result_menu.h"

#include <iterator>

#include "platform/wait_for_key.h"
#include "ui/frame.h"
#include "ui/program.h"
#include "ui/prompt.h"
#include "ui/screen_registry.h"

namespace kanalsim {

namespace {

using enum FontId;
using frame::kLegendY;

// The key names and their explanations at the same x: the blanks of each
// leave room for the other.
constexpr ScreenText kResultMenuLegend[] = {
    {kLegendY, 3, Menu, 1, "weiter mit", &ColourScheme::hintColour},
    {kLegendY, 90, Menu, 1, "o                       F10                           <┘", &ColourScheme::keyInk},
    {kLegendY, 90, Menu, 1, "  =Oszillogramme       =neue Berechnung      =zurück z. Menue", &ColourScheme::legendInk},
};

constexpr ScreenText kAfterViewsLegend[] = {
    {kLegendY, 3, Menu, 1, "weiter mit", &ColourScheme::hintColour},
    {kLegendY, 90, Menu, 1, "<┘               F10             ", &ColourScheme::keyInk},
    {kLegendY, 90, Menu, 1, "   = Menü          =neue Berechnung", &ColourScheme::legendInk},
};

constexpr ScreenText kPrompt{kLegendY, 73, Menu, 1, "?", &ColourScheme::hintColour};

// The bar left of the version mark, where a message may stand before the
// result menu's legend.
constexpr Rect kResultMenuLegendArea{1, frame::kBottomBar.top, frame::kVersionMarkX - 1, frame::kBottomBar.bottom};

// The after-views legend leaves the bar right of it (the version mark) alone.
constexpr Rect kAfterViewsLegendArea{1, frame::kBottomBar.top, 550, frame::kBottomBar.bottom};

// The copy comes before the handler is set, so the handler set here finds the channel and variant
// of this design. The handler holds p by reference, so p has to outlive it.
void InstallNewCalculation(Program& p) {
    KeepNewCalculationCircuit(p);
    p.platform.SetTrapHandler(TrapKey::F10, [&p] { StartNewCalculation(p); });
}

}  // namespace

std::span<const ScreenText> ResultMenuLegend() { return kResultMenuLegend; }
std::span<const ScreenText> AfterViewsLegend() { return kAfterViewsLegend; }
ScreenText ResultMenuPrompt() { return kPrompt; }

namespace {

// Reads a key at the start of each 0.4 s blink of the "?" behind
// "weiter mit" and returns it when that blink is over, so a key takes
// effect 0.4 to 0.8 s after it was pressed.
Key BlinkKeyLoop(Program& p) {
    const PromptPlace place{kPrompt.y, kPrompt.x, kPrompt.font, kPrompt.mode};
    // The "?" is wiped by drawing it again in the bar's light grey. As that is the last step, the
    // prompt is gone from the bar when the key is returned.
    return BlinkUntilKey(p, place,
                         {ReadStep(), WaitStep(0.2), ShowStep(kPrompt.utf8, p.colours.*kPrompt.ink), WaitStep(0.2),
                          ShowStep(kPrompt.utf8, p.colours.bgLightGrey)});
}

}  // namespace

Key ShowResultMenu(Program& p) {
    p.platform.Beep();
    p.platform.ArmTrap(TrapKey::F10);
    InstallNewCalculation(p);
    if (!p.learner.designMeaningful) {
        // The message in the bar is read first; F10 already acts, and the
        // key that ends the reading is the menu's own.
        WaitUntilKeyWaiting(p.platform);
        FillRect(p.screen, kResultMenuLegendArea, p.colours.bgLightGrey);
    }
    DrawTexts(p, kResultMenuLegend);
    return BlinkKeyLoop(p);
}

Key ShowAfterViewsMenu(Program& p) {
    FillRect(p.screen, kAfterViewsLegendArea, p.colours.bgLightGrey);
    DrawTexts(p, kAfterViewsLegend);
    p.platform.ArmTrap(TrapKey::F10);  // armed already after a result menu
    InstallNewCalculation(p);
    return BlinkKeyLoop(p);
}

void KeepNewCalculationCircuit(Program& p) {
    p.learner.newCalculation = {p.learner.channel, p.learner.variant};
}

void StartNewCalculation(Program& p) {
    if (!FindCircuit(p.learner.circuitNumber)) return;
    p.learner.channel = p.learner.newCalculation.channel;
    p.learner.variant = p.learner.newCalculation.variant;  // the main menu resets it
    p.DisarmNotesKeys();  // the main menu may be what is left
    throw ScreenTransfer(ScreenId::CircuitScreen);
}

}  // namespace kanalsim
