#pragma once
// The main menu, the hub every screen returns to, with its two prompts in
// the bottom bar and the lower panel: the channel type and the exit
// question.

#include <string_view>
#include <vector>

#include "ui/screen_registry.h"

namespace kanalsim {

struct Program;

ScreenId ShowMainMenu(Program& program);
ScreenId AskChannel(Program& program);
ScreenId ConfirmExit(Program& program);

// Applies a colour scheme by its colour-menu key; "c" also notes itself
// as the scheme key.
void ApplySchemeKey(Program& program, std::string_view key);

}  // namespace kanalsim
