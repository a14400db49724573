// Pictures and floats of any bits. FormatPicture's text is the picture's
// prefix, its field and its suffix; the field of a finite value is right-
// aligned in the picture's width or wider (never narrower), carries the
// most decimals that fit and reads back within half of its last place: no
// digit is cut. From 1e9 on a value too wide is "d.ddE+XX", within half of
// its third digit. NaN and infinity show the dashes. FormatValue picks a
// range of its scheme whose picture shows the value and never shows a
// lower unit's number at the bound of the unit above.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "design/picture_format.h"
#include "design/value_text.h"
#include "fuzz_check.h"

namespace kanalsim {
namespace {

using fuzz::Check;

struct Layout {
    std::string_view prefix, suffix;
    bool sign = false;
    std::size_t places = 0, decimals = 0;
    bool point = false;
    std::size_t Width() const { return (sign ? 1 : 0) + places + (point ? 1 + decimals : 0); }
};

// The run of "#" that starts at `from`, as a length.
std::size_t RunOfPlaces(std::string_view text, std::size_t from) {
    std::size_t n = 0;
    while (from + n < text.size() && text[from + n] == '#') ++n;
    return n;
}

// The picture's parts as its header describes them: the first run of "#",
// a "+" right before it, and ".#..." right after it.
Layout LayoutOf(std::string_view picture) {
    Layout l;
    const std::size_t first = std::min(picture.find('#'), picture.size());
    l.places = RunOfPlaces(picture, first);
    l.sign = l.places > 0 && first > 0 && picture[first - 1] == '+';
    std::size_t end = first + l.places;
    if (l.places > 0 && end < picture.size() && picture[end] == '.') l.decimals = RunOfPlaces(picture, end + 1);
    l.point = l.decimals > 0;
    if (l.point) end += 1 + l.decimals;
    l.prefix = picture.substr(0, l.places > 0 ? first - (l.sign ? 1 : 0) : picture.size());
    l.suffix = l.places > 0 ? picture.substr(end) : std::string_view{};
    return l;
}

std::string Describe(float value, std::string_view picture, const std::string& text) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g (bits %08X)", static_cast<double>(value),
                  [&] { std::uint32_t bits; std::memcpy(&bits, &value, 4); return bits; }());
    return std::string(buffer) + " in \"" + std::string(picture.substr(0, 60)) + "\" gave \"" + text.substr(0, 200) +
           "\"";
}

bool AllDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

// Half a unit of the last place shown, with room for the reading's own
// rounding.
bool Within(double read, double value, double half_unit) {
    return std::fabs(read - value) <= half_unit * (1 + 1e-9) + std::fabs(value) * 1e-15;
}

// The value's text with `decimals` decimals rounded half away from zero on
// its exact value: the longest it can be, to tell whether a decimal more
// would have fitted.
std::size_t LengthAt(float value, std::size_t decimals, bool sign_place) {
    // A float's exact decimal expansion has at most 149 decimals.
    char exact[512];
    std::snprintf(exact, sizeof exact, "%.160f", std::fabs(static_cast<double>(value)));
    std::string s = exact;
    const std::size_t point = s.find('.');
    std::string digits = s.substr(0, point) + s.substr(point + 1, decimals);
    digits.append(decimals - (digits.size() - point), '0');
    if (point + 1 + decimals < s.size() && s[point + 1 + decimals] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(0, "1"); else ++digits[i - 1];
    }
    const std::size_t lead = digits.find_first_not_of('0');
    const bool zero = lead == std::string::npos;
    std::size_t whole = digits.size() - decimals;
    if (lead != std::string::npos && lead < whole) whole -= lead; else whole = 1;
    const bool signed_text = (value < 0 && !zero) || sign_place;
    return (signed_text ? 1 : 0) + whole + (decimals > 0 ? 1 + decimals : 0);
}

void CheckField(float value, std::string_view picture, const Layout& l, const std::string& text, std::string_view field) {
    const std::string what = Describe(value, picture, text);
    if (!std::isfinite(value)) {
        std::string dashes = l.sign ? " " : "";
        dashes.append(l.places, '-');
        if (l.point) dashes += "." + std::string(l.decimals, '-');
        Check(field == dashes, what + ": not the dashes");
        return;
    }
    const std::size_t width = l.Width();
    Check(field.size() >= width, what + ": narrower than the picture");
    const std::size_t blanks = field.find_first_not_of(' ');
    Check(blanks != std::string_view::npos, what + ": only blanks");
    Check(blanks == 0 || field.size() == width, what + ": padded beyond the picture");
    const std::string_view body = field.substr(blanks);
    const bool minus = body[0] == '-';
    const bool plus = body[0] == '+';
    Check(!plus || l.sign, what + ": a \"+\" without the sign place");
    Check(!l.sign || plus || minus, what + ": no sign in the sign place");
    Check(!minus || value < 0, what + ": \"-\" on a value that is not negative");
    const std::string_view number = body.substr(minus || plus ? 1 : 0);
    const double read = std::strtod(std::string(body).c_str(), nullptr);
    Check(!minus || read != 0, what + ": \"-\" on a value that rounds to zero");

    const std::size_t e = number.find('E');
    if (e != std::string_view::npos) {
        Check(std::fabs(value) >= 1e9f, what + ": an exponent below 1e9");
        Check(number.size() == 8 && number[1] == '.' && AllDigits(number.substr(0, 1)) &&
                  AllDigits(number.substr(2, 2)) && number[5] == '+' && AllDigits(number.substr(6)),
              what + ": not d.ddE+XX");
        Check(LengthAt(value, 0, l.sign) > width, what + ": an exponent where the whole number fits");
        const int exponent = std::atoi(std::string(number.substr(6)).c_str());
        Check(Within(read, value, 0.005 * std::pow(10.0, exponent)), what + ": reads back too far off");
        return;
    }
    const std::size_t point = number.find('.');
    const std::size_t shown = point == std::string_view::npos ? 0 : number.size() - point - 1;
    Check(AllDigits(number.substr(0, point)) && (point == std::string_view::npos || AllDigits(number.substr(point + 1))),
          what + ": not a plain number");
    Check(shown <= l.decimals, what + ": more decimals than the picture has");
    Check(field.size() == width || shown == 0, what + ": grew but kept decimals");
    Check(shown == l.decimals || LengthAt(value, shown + 1, l.sign) > width,
          what + ": dropped a decimal that fits");
    Check(Within(read, value, 0.5 * std::pow(10.0, -static_cast<double>(shown))), what + ": reads back too far off");
    if (field.size() > width) Check(std::fabs(value) < 1e9f, what + ": grew past 1e9 instead of an exponent");
}

void CheckPicture(float value, std::string_view picture) {
    const std::string text = FormatPicture(value, picture);
    const Layout l = LayoutOf(picture);
    if (l.places == 0) {
        Check(text == picture, Describe(value, picture, text) + ": a picture without places changed");
        return;
    }
    Check(text.size() >= l.prefix.size() + l.suffix.size() && text.starts_with(l.prefix) && text.ends_with(l.suffix),
          Describe(value, picture, text) + ": prefix or suffix not kept");
    const std::string_view field =
        std::string_view(text).substr(l.prefix.size(), text.size() - l.prefix.size() - l.suffix.size());
    CheckField(value, picture, l, text, field);
}

const std::span<const ValueRange> kSchemes[] = {
    scheme::kOhmKilo,  scheme::kOhmKiloRs,      scheme::kOhmKiloRsDivider,
    scheme::kOhmKiloRg, scheme::kKiloMega,      scheme::kKiloMegaWide,
    scheme::kRgEntered, scheme::kCapacitorLarge, scheme::kCapacitorCoarse,
    scheme::kCapacitor, scheme::kCapacitorWide,
};

float Shown(float value, const ValueRange& r) { return value / r.divisor * r.multiplier; }

void CheckValue(float value, std::span<const ValueRange> ranges) {
    const ValueText text = FormatValue(value, ranges);
    const std::string what = Describe(value, "", text.Joined());
    std::size_t chosen = ranges.size();
    for (std::size_t i = 0; i < ranges.size() && chosen == ranges.size(); ++i) {
        if (ranges[i].unit == text.unit && FormatPicture(Shown(value, ranges[i]), ranges[i].picture) == text.number)
            chosen = i;
    }
    Check(chosen < ranges.size(), what + ": no range of the scheme shows this");
    if (!std::isfinite(value)) return;
    std::size_t natural = ranges.size() - 1;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (std::fabs(value) >= ranges[i].from) {
            natural = i;
            break;
        }
    }
    Check(chosen <= natural, what + ": a range below the value's");
    // Between two ranges of one unit only the picture changes: a minus that
    // costs "#.##" its decimals shows -9.974 nF as " -10" there, and "-10"
    // in the "###" above; the same number in the same unit.
    if (chosen == 0 || ranges[chosen - 1].unit == ranges[chosen].unit) return;
    const Layout l = LayoutOf(ranges[chosen].picture);
    const double scale = std::pow(10.0, static_cast<double>(l.decimals));
    const double bound = std::round(std::fabs(static_cast<double>(Shown(ranges[chosen - 1].from, ranges[chosen]))) * scale);
    const double read = std::fabs(std::strtod(text.number.c_str(), nullptr));
    Check(std::round(read * scale) < bound, what + ": the lower unit shows the bound of the range above");
}

}  // namespace
}  // namespace kanalsim

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kanalsim;
    if (size < 6) return 0;
    std::uint32_t bits;
    std::memcpy(&bits, data + 1, 4);
    float value;
    std::memcpy(&value, &bits, 4);
    // Odd selectors make decimal fractions (0.05, 12.345, 99.95 ...), where
    // ties and carries live; even ones take the bits as they are.
    if (data[0] & 1) {
        const double decimal = static_cast<double>(static_cast<std::int32_t>(bits)) / std::pow(10.0, (data[0] >> 1) % 12);
        value = static_cast<float>(decimal);
    }
    const std::string_view picture(reinterpret_cast<const char*>(data + 6), size - 6);
    CheckPicture(value, picture);
    CheckValue(value, kSchemes[data[5] % std::size(kSchemes)]);
    return 0;
}
