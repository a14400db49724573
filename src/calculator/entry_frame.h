#pragma once
// The calculator's share of a circuit screen: the solution area at the
// left, the hint panel at the right and the key line, cleared and headed
// for the entry stage; and the confirmation prompt that ends an entry.

#include <span>
#include <vector>

#include "platform/keys.h"
#include "ui/frame.h"
#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

namespace entry {
inline constexpr Rect kSolutionArea{1, 175, 426, 462};
inline constexpr Rect kHintPanel{428, 157, 638, 462};
inline constexpr Rect kKeyLine{1, 464, 550, 478};
// A result clears the whole bottom bar but its outline.
inline constexpr Rect kResultKeyLine{1, 464, 638, 478};
// The rule of the worked solution.
inline constexpr int kRuleX = 50;
inline constexpr int kRuleTop = 194;
inline constexpr int kRuleBottom = 463;
}  // namespace entry

// Clears the three regions, draws the key legend of the entry stage, the
// heading and the rule.
void DrawEntryFrame(Program& program);

// "Berechnung durchführen  j/n" with its blinking "?" until a key comes;
// the key is returned.
Key AskCalculate(Program& program);

// Only a lower-case "j" starts the calculation.
bool ConfirmsCalculation(const Key& key);

// The texts as drawn, for the checks.
std::span<const ScreenText> EntryKeyLineTexts();  // hint, Enter symbol, legend
std::span<const ScreenText> EntryHeadingTexts();
std::span<const ScreenText> CalculatePromptTexts();  // the prompt and its "?"

}  // namespace kanalsim
