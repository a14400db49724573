#pragma once
// Key scripts for the headless backend. UTF-8 text; each character is one
// keystroke (CP437 code), blanks included; newlines are ignored.
//   <Enter> <Esc> <Backspace> <Tab> <F1>..<F12> <Left> <Right> <Up> <Down>
//   <Home> <End> <Del>     special keys
//   <<                     a literal "<"
//   <shot FILE.png>        a screenshot when the program next reads a key
//                          (or <shot DEVICE>, /dev/null)
//   <wait SECONDS>         the next key is pressed no sooner than this
//                          long after the key before it (virtual clock);
//                          the waits before one key add up to at most
//                          kMaxWaitSeconds
// Raw control characters (a tab, an escape byte) are refused: the names
// stand for them, so a script shows every key it presses.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace kanalsim {

// Longer scripts are refused: a file of that size is no key script.
inline constexpr std::size_t kMaxKeyScriptBytes = 16u << 20;
inline constexpr const char* kMaxKeyScriptSize = "16 MB";

// The longest a script may hold a key back, and the longest a headless run
// waits for a key before it stops: 24 hours on the virtual clock.
inline constexpr double kMaxWaitSeconds = 24 * 3600.0;
inline constexpr const char* kMaxWaitText = "24 hours (86400 s)";

class KeyScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One step of a script, as read back from a KeyScript.
struct ScriptItem {
    enum class Kind : std::uint8_t { Press, Shot, Wait };
    Kind kind = Kind::Press;
    Key key;            // Kind::Press
    std::string path;   // Kind::Shot
    double seconds = 0; // Kind::Wait
};

// The steps of a script, 8 bytes each (a key script may hold millions of
// keys); screenshot names and waits are kept beside them.
class KeyScript {
public:
    KeyScript() = default;
    KeyScript(std::initializer_list<ScriptItem> items);

    std::size_t size() const { return steps_.size(); }
    bool empty() const { return steps_.empty(); }
    ScriptItem operator[](std::size_t index) const;
    ScriptItem::Kind KindAt(std::size_t index) const { return steps_[index].kind; }
    // In script order.
    const std::vector<std::string>& ShotPaths() const { return shots_; }

    // A press needs a key of one or two bytes; throws std::invalid_argument.
    void Add(const ScriptItem& item);
    void Append(const KeyScript& more);
    void Reserve(std::size_t steps) { steps_.reserve(steps); }
    void ShrinkToFit() { steps_.shrink_to_fit(); }

private:
    struct Step {
        ScriptItem::Kind kind = ScriptItem::Kind::Press;
        std::uint8_t key_size = 0;
        char key[2] = {};
        std::uint32_t index = 0;  // into shots_ or waits_
    };
    static_assert(sizeof(Step) == 8);

    std::vector<Step> steps_;
    std::vector<std::string> shots_;
    std::vector<double> waits_;
};

// Throws KeyScriptError naming the offending text and its position.
KeyScript ParseKeyScript(std::string_view utf8);

}  // namespace kanalsim
