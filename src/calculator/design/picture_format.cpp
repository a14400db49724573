#include "calculator/design/picture_format.h"

#include <cmath>
#include <cstdio>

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

double Scaled(float value, int decimals) {
    // A float times 10^decimals is exact in double for the few decimals a
    // picture has, so the tie test sees the float's true value.
    return std::round(std::fabs(static_cast<double>(value)) * std::pow(10.0, decimals));
}

// The value with `decimals` decimals (none and no point when 0), its sign
// as the picture wants it, without padding.
std::string Rounded(float value, int decimals, bool signPlace) {
    const double scaled = Scaled(value, decimals);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", scaled);
    std::string digits = buffer;
    if (decimals > 0) {
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    }
    const bool negative = value < 0 && scaled != 0;
    if (negative) return "-" + digits;
    return signPlace ? "+" + digits : digits;
}

std::string Field(float value, const Picture& p) {
    if (!std::isfinite(value)) return Placeholder(p);
    const std::size_t width = p.Width();
    for (int decimals = p.point ? p.decimals : 0; decimals >= 0; --decimals) {
        const std::string text = Rounded(value, decimals, p.sign);
        if (text.size() <= width) return std::string(width - text.size(), ' ') + text;
    }
    if (std::fabs(value) < 1e9f) return Rounded(value, 0, p.sign);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, p.sign ? "%+.2E" : "%.2E", static_cast<double>(value));
    return buffer;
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
    return Scaled(value, p.point ? p.decimals : 0);
}

}  // namespace kanalsim
