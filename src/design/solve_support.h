#pragma once
// The arithmetic the result operations share. Each helper keeps the order
// of operations its formula is written in.

#include <initializer_list>
#include <limits>

#include "design/solve.h"

namespace kanalsim::solve {

// a / b; undefined for b = 0, where the float division would give +inf,
// -inf or NaN, whichever the numerator happens to make it.
inline float Quotient(float a, float b) { return b == 0.0f ? kUndefined : a / b; }

// A transconductance only means something above zero.
inline float Transconductance(float S_AV) { return S_AV > 0.0f ? S_AV : kUndefined; }

// k / (2 · π · fgu · R): the capacitor for the lower cut-off frequency
// against R; undefined unless it comes out above zero.
float CutOffCapacitor(float k, float fgu, float R);

// a · b / (a + b).
inline float Parallel(float a, float b) { return Quotient(a * b, a + b); }

// R ║ (1/S) written as (R / S) / (1/S + R).
inline float ParallelReciprocal(float R, float S_AV) {
    return Quotient(Quotient(R, S_AV), Quotient(1.0f, S_AV) + R);
}

// Every listed result that is not a finite number becomes NaN and is named
// in the solution's undefined list.
void MarkUndefined(Solution& solution, std::initializer_list<float DesignRecord::*> results);

// "##.#": the plain voltages of the worked solutions.
std::string Plain(float volts);
// "#.#": the short form some solutions print Ugs and URs in.
std::string Short(float volts);

// The part the gate circuits 3, 6 and 9 end with: reing = Rs ║ 1/S, Ck on
// reing, rausg = Ra ║ rDS and vu = S · rausg, with their texts (Ck in the
// given scheme).
void SolveGateTail(Solution& solution, std::span<const ValueRange> ckScheme);

// The gate dividers 3, 6 (junction and depletion type) and 9 (enhancement
// type), which differ in the sign of Ugs in UG0 and in the Ck picture.
Solution SolveGateDivider(const DesignRecord& record, bool enhancement, std::span<const ValueRange> ckScheme);

}  // namespace kanalsim::solve
