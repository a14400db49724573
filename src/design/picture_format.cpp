#include "design/picture_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kanalsim {

namespace {

struct Picture {
    std::string_view prefix, suffix;
    bool sign = false;  // "+" before the first digit place
    int places = 0;     // digit places before the point
    int decimals = 0;
    bool point = false;

    std::size_t Width() const {
        const int width = (sign ? 1 : 0) + places + (point ? 1 + decimals : 0);
        return static_cast<std::size_t>(width);
    }
};

Picture Parse(std::string_view picture) {
    Picture p;
    const std::size_t first = picture.find('#');
    if (first == std::string_view::npos) {
        p.prefix = picture;
        return p;
    }
    std::size_t begin = first;
    if (first > 0 && picture[first - 1] == '+') {
        p.sign = true;
        --begin;
    }
    p.prefix = picture.substr(0, begin);
    std::size_t i = first;
    while (i < picture.size() && picture[i] == '#') ++i;
    p.places = static_cast<int>(i - first);
    if (i + 1 < picture.size() && picture[i] == '.' && picture[i + 1] == '#') {
        p.point = true;
        const std::size_t decimalsBegin = ++i;
        while (i < picture.size() && picture[i] == '#') ++i;
        p.decimals = static_cast<int>(i - decimalsBegin);
    }
    p.suffix = picture.substr(i);
    return p;
}

// The places of a picture without a value.
std::string Placeholder(const Picture& p) {
    std::string text = p.sign ? " " : "";
    text.append(static_cast<std::size_t>(p.places), '-');
    if (p.point) text += '.' + std::string(static_cast<std::size_t>(p.decimals), '-');
    return text;
}

// The magnitude's digits rounded to `decimals` decimals, ties away from
// zero, without the point and without leading zeros ("0" for none). Worked
// on the float's exact decimal expansion, so any number of decimals rounds
// right; scaling by a power of ten in a double overflows for long pictures.
std::string RoundedDigits(float value, int decimals) {
    // A float's lowest bit is worth 2^(exponent - 24), which takes exactly
    // 24 - exponent decimals (149 at most, for the smallest denormal):
    // printing that many is exact and costs far less than always 149.
    int exponent = 0;
    std::frexp(std::fabs(value), &exponent);
    const int exactDecimals = std::clamp(24 - exponent, 0, 149);
    char exact[256];
    // "#": the point even without decimals.
    std::snprintf(exact, sizeof exact, "%#.*f", exactDecimals, std::fabs(static_cast<double>(value)));
    const std::string_view expansion = exact;
    const std::size_t point = expansion.find('.');
    const std::size_t kept = static_cast<std::size_t>(std::min(decimals, exactDecimals));
    std::string digits(expansion.substr(0, point));
    digits.append(expansion.substr(point + 1, kept));
    digits.append(static_cast<std::size_t>(decimals) - kept, '0');
    if (kept < static_cast<std::size_t>(exactDecimals) && expansion[point + 1 + kept] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(0, 1, '1');
        else
            ++digits[i - 1];
    }
    const std::size_t lead = digits.find_first_not_of('0');
    return lead == std::string::npos ? "0" : digits.substr(lead);
}

// The value with `decimals` decimals (none and no point when 0), its sign
// as the picture wants it, without padding.
std::string Rounded(float value, int decimals, bool signPlace) {
    std::string digits = RoundedDigits(value, decimals);
    const bool negative = value < 0 && digits != "0";
    if (decimals > 0) {
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    }
    if (negative) return "-" + digits;
    return signPlace ? "+" + digits : digits;
}

std::string RightAligned(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string Field(float value, const Picture& p) {
    if (!std::isfinite(value)) return Placeholder(p);
    const std::size_t width = p.Width();
    for (int decimals = p.point ? p.decimals : 0; decimals >= 0; --decimals) {
        const std::string text = Rounded(value, decimals, p.sign);
        if (text.size() <= width) return RightAligned(text, width);
    }
    if (std::fabs(value) < 1e9f) return Rounded(value, 0, p.sign);
    // A picture wider than the power-of-ten form still keeps its width.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, p.sign ? "%+.2E" : "%.2E", static_cast<double>(value));
    return RightAligned(buffer, width);
}

}  // namespace

std::string FormatPicture(float value, std::string_view picture) {
    const Picture p = Parse(picture);
    std::string text(p.prefix);
    if (p.places > 0) text += Field(value, p);
    text += p.suffix;
    return text;
}

double RoundedUnits(float value, std::string_view picture) {
    const Picture p = Parse(picture);
    if (!std::isfinite(value)) return std::fabs(static_cast<double>(value));
    return std::strtod(RoundedDigits(value, p.point ? p.decimals : 0).c_str(), nullptr);
}

}  // namespace kanalsim
