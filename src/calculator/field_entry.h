#pragma once
// The field entry: every given value is asked for the same way. Its label
// goes to a cell of the character grid, the number is read at the input
// cell ("?" first), printed again at the redisplay cell, its derived values
// go into the design record and its header text into the "geg.:" lines.
// A 0 (Enter alone) ends the entry: Quit in UB, Abandoned in any other
// plain field. The operating-point field offers a suggestion instead, and
// a 0 takes it.
//
// Everything a field looks like follows from the circuit, the variant and
// the channel; a family lists its fields in order with what it draws into
// the schematic after each.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_record.h"
#include "calculator/given_header.h"
#include "calculator/worked_solution.h"

namespace kanalsim {

struct Program;

enum class EntryOutcome { Completed, Abandoned, Quit };

enum class GivenField { UB, Ugs, ID, URs, UD0, US0, UDS, S, rDS, fgu, reing, Rg };

// What the fields' looks depend on.
struct EntrySetting {
    int circuit = 1;
    int variant = 0;
    std::string_view polarity = "n";
};

// A text cell of the character grid, counted from 1.
struct Cell {
    int row, column;
};

// One field as the entry shows it.
struct FieldLayout {
    std::string label;  // printed at the label cell
    Cell labelCell, inputCell, redisplayCell;
    std::string redisplayPicture;
};
FieldLayout FieldLayoutOf(const EntrySetting& setting, GivenField field);

// The header text of a field, made from the value the record holds, at
// its place on line y 194 or 206.
FilledText HeaderTextOf(const EntrySetting& setting, GivenField field, const DesignRecord& record);

// The suggestion offered in a suggestion field, from the record.
float SuggestionOf(const EntrySetting& setting, GivenField field, const DesignRecord& record);

// A family's field and what it draws after it (nullptr: nothing).
struct FieldStep {
    GivenField field;
    void (*after)(Program& program) = nullptr;
};

// The entry of a family after its header and template: the selection
// criteria, the grid text in fgYellow, the fields in order (the lower
// hints of the circuit follow the suggestion field).
// Ends at the first 0 in a plain field.
EntryOutcome RunFieldEntry(Program& program, std::span<const FieldStep> steps);

// "wenn ja, dann <─┘" beside a suggestion, and where.
inline constexpr std::string_view kSuggestionPrompt = "wenn ja, dann <─┘";
inline constexpr Cell kSuggestionPromptCell{22, 63};

}  // namespace kanalsim
