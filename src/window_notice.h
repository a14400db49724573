#pragma once
// The text of the window's notices, drawn with the program's own bold menu
// font: the desktop backend gets the lit pixels and knows no fonts.

#include <string_view>

#include "draw/font_set.h"
#include "platform/sdl/notice.h"

namespace kanalsim {

// UTF-8 lines ('\n' between them) as one mask, each line centred; a
// character without a CP437 code shows as "?".
NoticeMask RenderNotice(const FontSet& fonts, std::string_view utf8_lines);

}  // namespace kanalsim
