#pragma once
// What the entry stages derive from a typed value: the SI forms, the texts
// kept in the record, the operating-point suggestions and the potentials
// written into the schematic. The screens type and draw; these only compute,
// so a design can be set up in a test exactly as the screens set it up.

#include <string>
#include <string_view>

#include "design/circuit.h"
#include "design/design_record.h"
#include "design/value_text.h"

namespace kanalsim {

// The sign shown with the voltages and the current: '+' for n-channel, '-'
// for p-channel (polarity "n" or "p").
char ChannelSign(std::string_view polarity);

// The sign shown with Ugs as gate-source voltage: against the channel sign
// for the junction FET and the depletion type, with it for the enhancement
// type, whose gate is biased like its drain.
char GateSourceSign(std::string_view polarity, Fet fet);

// A magnitude after a sign: '+' is the picture's sign place, right before
// the first digit (" +5.0"); '-' stands in front, printed unchanged
// ("- 5.0"), as the pictures "+##.#" and "-##.#" have it.
std::string SignedText(float magnitude, char sign, std::string_view digits);

// Operating-point suggestions: UB/2 for UD0 and US0; (UB − Ugs)/2 for UDS of
// the basic gate circuit, (UB − URs)/2 of the gate dividers (3, 6 and 9).
float HalfSupplySuggestion(const DesignRecord& record);
float GateUDSSuggestion(const DesignRecord& record);
float GateDividerUDSSuggestion(const DesignRecord& record);

// The gate potential of the drain circuits, US0 − Ugs (circuit 8: + Ugs),
// and of the gate dividers, URs − Ugs (circuit 9: + Ugs).
float DrainGatePotential(const DesignRecord& record, bool enhancement);
float DividerGatePotential(const DesignRecord& record, bool enhancement);

// The typed Rg (kΩ): "###" kΩ below 1000, "#.##" MΩ from there on.
ValueText RgHeaderText(float Rg);

// Each sets the field, its SI form and its kept text as its entry does.
void TakeUB(DesignRecord& record, float UB, char sign);
void TakeID(DesignRecord& record, float ID);
void TakeS(DesignRecord& record, float S);
void TakeRDS(DesignRecord& record, float rDS);
void TakeFgu(DesignRecord& record, float fgu);
// The drain circuits and circuit 7 form reing_Ohm at entry, the source
// circuits in their result.
void TakeReing(DesignRecord& record, float reing, bool ohmsAtEntry);
void TakeRg(DesignRecord& record, float Rg);

// The operating-point fields, the value taken (typed or suggested):
// UD0 of the source circuits (1, 4, 7) with its text;
void TakeSourceUD0(DesignRecord& record, float UD0, char sign);
// US0 of the drain circuits with its text, and UG0;
void TakeDrainUS0(DesignRecord& record, float US0, char sign, bool enhancement);
// UDS of the basic gate circuit, with US0 = Ugs, UG0 = 0, UD0 = US0 + UDS
// and the UD0 text;
void TakeGateUDS(DesignRecord& record, float UDS, char sign);
// UDS of the gate dividers with the UD0 text of URs + UDS (UD0 itself is
// set by the result).
void TakeGateDividerUDS(DesignRecord& record, float UDS, char sign);

}  // namespace kanalsim
