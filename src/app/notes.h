#pragma once
// The notes on the program (F1) and on printing (F2): key-trap handlers
// that write into the main menu's lower panel while it or one of its
// prompts waits, then return to that wait.

#include <vector>

#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

// Installs both handlers (the main menu arms the traps).
void InstallNotesHandlers(Program& program);

enum class Notes { Program, Printing };

}  // namespace kanalsim
