/*
 * Builds the name byte by byte from explicit ASCII ranges, so the locale plays no part: "-2.5k"
 * becomes "Minus2_5k".
 */
#include "support/case_name.h"

namespace kanalsim {

std::string CaseName(std::string_view text) {
    // GoogleTest rejects an empty parameter name.
    if (text.empty()) return "Empty";
    std::string name;
    for (const char c : text) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum)
            name += c;
        else if (c == '-')
            name += "Minus";
        else if (c == '+')
            name += "Plus";
        else
            name += '_';
    }
    return name;
}

}  // namespace kanalsim
