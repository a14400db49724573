#pragma once
// Key scripts for the headless backend. UTF-8 text; each character is one
// keystroke (CP437 code), blanks included; newlines are ignored.
//   <Enter> <Esc> <Backspace> <Tab> <F1>..<F12> <Left> <Right> <Up> <Down>
//   <Home> <End> <Del>     special keys
//   <<                     a literal "<"
//   <shot FILE.png>        a screenshot when the program next reads a key
//   <wait SECONDS>         the next key is pressed no sooner than this
//                          long after the key before it (virtual clock)

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace kanalsim {

class KeyScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptItem {
    enum class Kind { Press, Shot, Wait };
    Kind kind = Kind::Press;
    Key key;            // Kind::Press
    std::string path;   // Kind::Shot
    double seconds = 0; // Kind::Wait
};

// Throws KeyScriptError naming the offending text and its position.
std::vector<ScriptItem> ParseKeyScript(std::string_view utf8);

}  // namespace kanalsim
