#pragma once
// The oscillogram panel (x 428 to 638, y 157 to 308): input voltage u1 and
// output voltage u2 of the design at the largest sinusoidal drive the
// operating point allows. The plot spans 0 V (y 286) to UB (y 186) over
// 150 pixels of time; u1 is magnified by a display gain to be seen. The
// curve variants set maxU2pp, which the frequency response starts from.
//
// Undefined values of the design (NaN) draw nothing where they are needed:
// a level, a trace or its text is left out, and a number shows as its
// picture's dashes, never as "nan" or "inf".

#include <cstdint>
#include <span>
#include <vector>

#include "design/design_record.h"
#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

// Pixels per volt on the 100 pixels of the voltage axis, and the step of
// its grid: one line per volt up to 20 V, one per 2 V above. Both are NaN
// unless UB is a number above 0.
struct VoltScale {
    float pxPerVolt;
    float gridStep;
};
VoltScale ScaleOf(float UB);
// The times of the trace samples, one pixel column per unit at x 458 + t,
// ten samples a column so that steep flanks appear closed: from 1 in steps
// of 0.1 while t <= 150, summed in single precision.
std::span<const float> OscillogramTimes();

// Up to 20 V a grid step is a volt, above it two: the plots, the sine's
// peak and the frequency response's swing all follow this one rule.
inline bool OneVoltGrid(float UB) { return UB <= 20.0f; }

// The largest undistorted swing, peak-to-peak: twice the room to the
// nearer of 0 V and UB. An operating point outside 0..UB leaves no room
// (0); an undefined voltage leaves the swing undefined.
float SourceMaxU2pp(const DesignRecord& record);  // UD0 and URa, also the gate circuits
float DrainMaxU2pp(const DesignRecord& record);   // US0 and UB

// The magnification of the u1 trace by the magnitude of vu: 2 below 20
// (0 included), 5 below 50, 10 below 100, else 20; 0 when vu is undefined
// or infinite.
int DisplayGain(float vu);

// Dotted (every second pixel) horizontal lines across the plot, from one
// grid step above `bottom` up to 100 pixels above it; when the step is
// below a pixel every row is drawn once.
void DrawGridRows(Program& program, int bottom, float gridStep);

inline constexpr std::uint16_t kDotted = 0xAAAA;
inline constexpr int kPlotLeft = 458;
inline constexpr int kPlotRight = 608;
// The blue levels (UD0, US0) stop a pixel short of the plot's right edge.
inline constexpr int kLevelRight = kPlotRight - 1;

void DrawOscillogramFrame(Program& program);
void DrawSourceOscillogram(Program& program);  // circuits 1, 4 and 7
void DrawDrainOscillogram(Program& program);   // 2, 5 and 8
void DrawGateOscillogram(Program& program);    // 3, 6 and 9
// Three lines on the phase of the source circuits below the worked
// solution (circuits 1 and 4).
void DrawOscillogramDescription(Program& program);

}  // namespace kanalsim
