#include "calculator/entry_frame.h"

#include "ui/program.h"
#include "ui/prompt.h"

namespace kanalsim {

namespace {

using enum FontId;
using frame::kLegendY;

constexpr ScreenText kKeyLine[] = {
    {kLegendY, 5, Menu, 1, "Werte eingeben !", &ColourScheme::hintColour},
    {kLegendY, 130, Menu, 1, "<┘", &ColourScheme::keyInk},
    // The leading blanks put "=zurück" right after the Enter symbol.
    {kLegendY, 130, Menu, 1, "   =zurück", &ColourScheme::legendInk},
};

constexpr ScreenText kHeading[] = {
    {177, 4, Running, 1, "Berechnung der Schaltung:"},
    {180, 180, Label, 1, "für die vorgegebenen Werte"},
};

constexpr ScreenText kPrompt{kLegendY, 5, Menu, 1, "Berechnung durchführen  j/n", &ColourScheme::hintColour};
constexpr PromptPlace kPromptMark{464, 210, Adapter8x14, 14};
// The blinking "?" is drawn by AskCalculate's script, so a still copy at the same place stands in
// for it here.
constexpr ScreenText kPromptTexts[] = {
    kPrompt,
    {kPromptMark.y, kPromptMark.x, kPromptMark.font, kPromptMark.mode, "?", &ColourScheme::hintColour},
};

}  // namespace

// The regions are cleared first, since a later fill would wipe out texts and rule.
void DrawEntryFrame(Program& p) {
    const int paper = p.colours.bgLightGrey;
    FillRect(p.screen, entry::kSolutionArea, paper);
    FillRect(p.screen, entry::kHintPanel, paper);
    FillRect(p.screen, entry::kKeyLine, paper);
    DrawTexts(p, kKeyLine);
    DrawTexts(p, kHeading);
    p.screen.Line(entry::kRuleX, entry::kRuleTop, entry::kRuleX, entry::kRuleBottom, p.colours.fgWhite);
}

Key AskCalculate(Program& p) {
    FillRect(p.screen, entry::kKeyLine, p.colours.bgLightGrey);
    DrawText(p, kPrompt);
    // F8 pressed while the pass ends after "j" waits for this design to be
    // finished: it opens this design's simulation, not the one before. The
    // circuit's calculation arms it again.
    const auto hold_simulation_key = [&p](const Key& key) {
        if (ConfirmsCalculation(key)) p.platform.DisarmTrap(TrapKey::F8);
    };
    return BlinkUntilKey(p, kPromptMark,
                         {ReadStep(), WaitStep(0.3), ShowStep("?", p.colours.hintColour), WaitStep(0.3),
                          ShowStep("?", p.colours.bgLightGrey)},
                         hold_simulation_key);
}

bool ConfirmsCalculation(const Key& key) { return key == "j"; }

std::span<const ScreenText> EntryKeyLineTexts() { return kKeyLine; }
std::span<const ScreenText> EntryHeadingTexts() { return kHeading; }
std::span<const ScreenText> CalculatePromptTexts() { return kPromptTexts; }

}  // namespace kanalsim
