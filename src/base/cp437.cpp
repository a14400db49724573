#include "base/cp437.h"

#include <algorithm>
#include <array>

#include "base/utf8.h"

namespace kanalsim {

namespace {

// What each CP437 code shows. 0 shows nothing; 1..31 and 127 are the
// adapter's pictures, not control characters.
constexpr std::array<char32_t, 256> kCp437ToUnicode = [] {
    std::array<char32_t, 256> table{};
    for (std::size_t i = 0; i < 128; ++i) table[i] = static_cast<char32_t>(i);
    constexpr char32_t kPictures[32] = {
        0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
        0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
        0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
        0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    };
    for (std::size_t i = 0; i < 32; ++i) table[i] = kPictures[i];
    table[0x7F] = 0x2302;
    constexpr char32_t kUpperHalf[128] = {
        // 0x80
        0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
        0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
        // 0x90
        0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
        0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
        // 0xA0
        0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
        0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
        // 0xB0
        0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
        0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
        // 0xC0
        0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
        0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
        // 0xD0
        0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
        0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
        // 0xE0
        0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
        0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
        // 0xF0
        0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
        0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
    };
    for (std::size_t i = 0; i < 128; ++i) table[128 + i] = kUpperHalf[i];
    return table;
}();

struct Alias {
    char32_t code_point;
    std::uint8_t code;
};

// Characters the texts may use for a glyph CP437 has under another name.
constexpr Alias kAliases[] = {
    {0x03B2, 0xE1},  // GREEK SMALL LETTER BETA -> ß
    {0x03BC, 0xE6},  // GREEK SMALL LETTER MU -> µ
    {0x2126, 0xEA},  // OHM SIGN -> Ω
};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The table by code point (ties by code), so that every umlaut and box
// line of a drawn text is a binary search, not a walk through 256 codes.
constexpr std::array<Alias, 256> kUnicodeToCp437 = [] {
    std::array<Alias, 256> sorted{};
    for (std::size_t code = 0; code < sorted.size(); ++code)
        sorted[code] = {kCp437ToUnicode[code], static_cast<std::uint8_t>(code)};
    // Insertion sort: stable, so equal code points keep the lower code first
    // (and the browser build's library has no constexpr std::sort).
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        for (std::size_t j = i; j > 0 && sorted[j].code_point < sorted[j - 1].code_point; --j) {
            const Alias moved = sorted[j];
            sorted[j] = sorted[j - 1];
            sorted[j - 1] = moved;
        }
    }
    return sorted;
}();

}  // namespace

std::optional<std::uint8_t> Cp437FromUnicode(char32_t code_point) {
    if (code_point < 0x80) return static_cast<std::uint8_t>(code_point);
    const auto found = std::lower_bound(kUnicodeToCp437.begin(), kUnicodeToCp437.end(), code_point,
                                         [](const Alias& a, char32_t cp) { return a.code_point < cp; });
    if (found != kUnicodeToCp437.end() && found->code_point == code_point) return found->code;
    for (const Alias& alias : kAliases) {
        if (alias.code_point == code_point) return alias.code;
    }
    return std::nullopt;
}

char32_t UnicodeFromCp437(std::uint8_t code) { return kCp437ToUnicode[code]; }

std::uint8_t TakeCp437(std::string_view& utf8, bool& ok) {
    const auto lead = static_cast<std::uint8_t>(utf8.front());
    if (lead < 0x80) {
        utf8.remove_prefix(1);
        return lead;
    }
    const utf8::Decoded d = utf8::DecodeFirst(utf8);
    utf8.remove_prefix(d.length);
    const std::optional<std::uint8_t> code = d.ok ? Cp437FromUnicode(d.code_point) : std::nullopt;
    if (code) return *code;
    ok = false;
    return '?';
}

std::string Cp437FromUtf8(std::string_view utf8, bool* ok) {
    std::string out;
    out.reserve(utf8.size());
    bool all_ok = true;
    while (!utf8.empty()) out += static_cast<char>(TakeCp437(utf8, all_ok));
    if (ok) *ok = all_ok;
    return out;
}

std::string Utf8FromCp437(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size() * 2);
    for (char c : cp437) AppendUtf8(out, UnicodeFromCp437(static_cast<std::uint8_t>(c)));
    return out;
}

}  // namespace kanalsim
