#include "design/value_text.h"

#include <cmath>

#include "design/picture_format.h"

namespace kanalsim {

namespace {

float Shown(float value, const ValueRange& range) { return value / range.divisor * range.multiplier; }

// Whether the range's picture rounds the value up to `bound`, the lower
// bound of the range above.
bool ReachesBound(float value, const ValueRange& range, float bound) {
    return RoundedUnits(Shown(value, range), range.picture) >= RoundedUnits(Shown(bound, range), range.picture);
}

}  // namespace

ValueText FormatValue(float value, std::span<const ValueRange> ranges) {
    if (ranges.empty()) return {};
    std::size_t chosen = ranges.size() - 1;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (std::fabs(value) >= ranges[i].from) {
            chosen = i;
            break;
        }
    }
    // Float noise leaves many results a hair under a bound (2 V / 2 mA is
    // 999.99994 Ω); shown as "1000" with the lower unit they would break the
    // rule that a bound belongs to the range above.
    while (chosen > 0 && ReachesBound(value, ranges[chosen], ranges[chosen - 1].from)) --chosen;
    const ValueRange& range = ranges[chosen];
    return {FormatPicture(Shown(value, range), range.picture), std::string(range.unit)};
}

}  // namespace kanalsim
