#pragma once
// Keys as the program reads them: "" for none, one CP437 character, or two
// characters for an extended key (a zero character and the PC scan code).

#include <cstdint>
#include <optional>
#include <string>

namespace kanalsim {

using Key = std::string;

namespace key {
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;

// PC scan codes of extended keys.
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;

inline Key Char(char c) { return Key(1, c); }
inline Key Extended(std::uint8_t scan) { return Key{'\0', static_cast<char>(scan)}; }
inline Key FunctionKey(int n) {  // n = 1..12
    return Extended(n <= 10 ? static_cast<std::uint8_t>(kF1 + n - 1) : static_cast<std::uint8_t>(kF11 + n - 11));
}
// What a typed character is to the program, given its CP437 code (none
// when it has no code). Control codes come as key presses (Enter, Esc ...),
// never as text: a typed picture character such as U+263A (code 1) must not
// act as Ctrl+A. The same rule for every backend that reads typed text.
inline Key Typed(std::optional<std::uint8_t> cp437) {
    if (!cp437 || *cp437 < 32 || *cp437 == 127) return {};
    return Char(static_cast<char>(*cp437));
}
inline bool IsExtended(const Key& k) { return k.size() == 2 && k[0] == '\0'; }
inline std::uint8_t ScanCode(const Key& k) { return IsExtended(k) ? static_cast<std::uint8_t>(k[1]) : 0; }
}  // namespace key

}  // namespace kanalsim
