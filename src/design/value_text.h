#pragma once
// Resistances and capacitances as a number and a unit chosen by magnitude.
// Number and unit stay apart: the worked solution repeats them inside
// longer texts.

#include <span>
#include <string>
#include <string_view>

namespace kanalsim {

// A voltage's text with its unit: "5.0" is "5.0V".
inline std::string Volts(std::string_view text) { return std::string(text) + "V"; }

struct ValueText {
    std::string number;
    std::string unit;

    std::string Joined() const { return number + unit; }
    bool operator==(const ValueText&) const = default;
};

// One range of a scheme: from `from` (in Ω or F) on, the value divided by
// `divisor` and multiplied by `multiplier` in that order (the one not used
// is 1, so the arithmetic is the one the formula names), in the picture,
// followed by the unit.
struct ValueRange {
    float from;
    float divisor;
    float multiplier;
    std::string_view picture;
    std::string_view unit;
};

// Ranges run from the largest down; a bound belongs to the range above it
// (1000 Ω is kΩ), and so does a value that the lower range's picture would
// round up to the bound (999.6 Ω is 1.0 kΩ, never "1000" Ω). The magnitude
// chooses, so a negative resistance reads like a positive one with a minus.
// The last range takes everything below, and a value that is not a number:
// its places become the placeholder ("---" Ω).
ValueText FormatValue(float value, std::span<const ValueRange> ranges);

// The schemes the worked solutions use, named by their pictures.
namespace scheme {
// Ω "###", kΩ "##.#": Ra, rausg, reing of the gate circuits.
inline constexpr ValueRange kOhmKilo[] = {
    {1000.0f, 1000.0f, 1.0f, "##.#", "kΩ"},
    {0.0f, 1.0f, 1.0f, "###", "Ω"},
};
// Ω "####", kΩ "##.#": Rs.
inline constexpr ValueRange kOhmKiloRs[] = {
    {1000.0f, 1000.0f, 1.0f, "##.#", "kΩ"},
    {0.0f, 1.0f, 1.0f, "####", "Ω"},
};
// Ω " ####", kΩ "##.#": Rs of the divider gate circuits.
inline constexpr ValueRange kOhmKiloRsDivider[] = {
    {1000.0f, 1000.0f, 1.0f, "##.#", "kΩ"},
    {0.0f, 1.0f, 1.0f, " ####", "Ω"},
};
// Ω "###", kΩ "###.#": Rg of the basic drain circuit.
inline constexpr ValueRange kOhmKiloRg[] = {
    {1000.0f, 1000.0f, 1.0f, "###.#", "kΩ"},
    {0.0f, 1.0f, 1.0f, "###", "Ω"},
};
// kΩ "###", MΩ "#.##": Rg and R1 of the drain divider and of circuit 7.
inline constexpr ValueRange kKiloMega[] = {
    {1000000.0f, 1000000.0f, 1.0f, "#.##", "MΩ"},
    {0.0f, 1000.0f, 1.0f, "###", "kΩ"},
};
// kΩ "###", MΩ "##.##": R1 of the gate dividers.
inline constexpr ValueRange kKiloMegaWide[] = {
    {1000000.0f, 1000000.0f, 1.0f, "##.##", "MΩ"},
    {0.0f, 1000.0f, 1.0f, "###", "kΩ"},
};
// The entered Rg, already in kΩ: kΩ "###", MΩ "#.##".
inline constexpr ValueRange kRgEntered[] = {
    {1000.0f, 1000.0f, 1.0f, "#.##", "MΩ"},
    {0.0f, 1.0f, 1.0f, "###", "kΩ"},
};
// µF "###" and "##.#", nF "###"; below 1 nF "#.##" nF: Cs, and Cg of the
// basic gate circuit.
inline constexpr ValueRange kCapacitorLarge[] = {
    {1e-4f, 1.0f, 1000000.0f, "###", "µF"},
    {1e-6f, 1.0f, 1000000.0f, "##.#", "µF"},
    {1e-9f, 1.0f, 1000000000.0f, "###", "nF"},
    {0.0f, 1.0f, 1000000000.0f, "#.##", "nF"},
};
// µF "##.#", nF "###", below 10 nF "#.#": Ck of the source circuit.
inline constexpr ValueRange kCapacitorCoarse[] = {
    {1e-6f, 1.0f, 1000000.0f, "##.#", "µF"},
    {1e-8f, 1.0f, 1000000000.0f, "###", "nF"},
    {0.0f, 1.0f, 1000000000.0f, "#.#", "nF"},
};
// µF "##.#", nF "###", below 10 nF "#.##": most Ck and Cg.
inline constexpr ValueRange kCapacitor[] = {
    {1e-6f, 1.0f, 1000000.0f, "##.#", "µF"},
    {1e-8f, 1.0f, 1000000000.0f, "###", "nF"},
    {0.0f, 1.0f, 1000000000.0f, "#.##", "nF"},
};
// µF "###.#", nF "###", below 10 nF "#.##": Ck of the gate circuits 3, 6
// (basic) and 9, which meets the small input resistance.
inline constexpr ValueRange kCapacitorWide[] = {
    {1e-6f, 1.0f, 1000000.0f, "###.#", "µF"},
    {1e-8f, 1.0f, 1000000000.0f, "###", "nF"},
    {0.0f, 1.0f, 1000000000.0f, "#.##", "nF"},
};
}  // namespace scheme

}  // namespace kanalsim
