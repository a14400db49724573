#pragma once

namespace kanalsim {

// The single-precision pi all of the program's float arithmetic uses:
// formulas, curves, arcs and sines.
inline constexpr float kPi = 3.1415927f;

}  // namespace kanalsim
