#pragma once
// The one design record of a run: the given values as typed, their SI forms,
// the results of the last calculation and the texts later screens print
// again. Every field keeps the textbook symbol the screens show; a field
// changes only when a stage that sets it runs, so values of earlier
// calculations stay.
//
// Voltages are magnitudes: the sign shown follows the channel type. A result
// without a meaningful value (a zero denominator, say) is NaN here.

#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "design/pi.h"

namespace kanalsim {

// A result without a meaningful value, and a place or level undefined by it.
inline constexpr float kUndefined = std::numeric_limits<float>::quiet_NaN();

struct DesignRecord {
    // Given values, in the units they are typed in.
    float UB = 0;     // V, supply voltage
    float Ugs = 0;    // V, gate-source voltage at the operating point
    float ID = 0;     // mA, drain current at the operating point
    float UD0 = 0;    // V, drain potential
    float US0 = 0;    // V, source potential
    float UDS = 0;    // V, drain-source voltage
    float URs = 0;    // V, voltage across Rs
    float S = 0;      // mA/V, transconductance
    float rDS = 0;    // kΩ, drain-source a.c. resistance
    float fgu = 0;    // Hz, lower cut-off frequency
    float reing = 0;  // kΩ, wanted input resistance
    float Rg = 0;     // kΩ, gate resistor as typed

    // SI forms.
    float ID_A = 0;       // A
    float S_AV = 0;       // A/V
    float rDS_Ohm = 0;    // Ω
    float reing_Ohm = 0;  // Ω
    float Rg_Ohm = 0;     // Ω

    // Results, in V, Ω, F.
    float UG0 = 0;        // gate potential
    float URa = 0;        // voltage across Ra
    float Ra = 0;
    float Rs = 0;
    float Cs = 0;
    float Ck = 0;
    float Cg = 0;
    float R1 = 0;
    float UR1 = 0;        // voltage across R1
    float RatioR1Rg = 0;  // R1/Rg
    float RgParR1 = 0;    // Rg ║ R1
    float rausg = 0;      // output resistance
    float vu = 0;         // voltage gain

    // Texts made at entry and printed again by later screens.
    std::string UBText;     // with sign, or plain after a divider result
    std::string UD0Text;    // with sign
    std::string US0Text;    // with sign
    std::string IDText;     // "##.#"
    std::string SText;      // "##.#"
    std::string rDSText;    // "##.#"
    std::string fguText;    // "####"
    std::string reingText;  // "####"
    std::string RgText;     // "###" in kΩ or "#.##" in MΩ
    std::string RgUnit;     // "kΩ" or "MΩ"
};

struct DesignValueField {
    std::string_view name;
    float DesignRecord::*member;
};

struct DesignTextField {
    std::string_view name;
    std::string DesignRecord::*member;
};

// Every field once, in the order above, named as the screens name it: for
// writing the record out and for checks that walk all of it.
std::span<const DesignValueField> DesignValueFields();
std::span<const DesignTextField> DesignTextFields();

// The name of a value field, "" for a member not in the table.
std::string_view FieldName(float DesignRecord::*member);

}  // namespace kanalsim
