#pragma once
// Screens by id. Every screen of the program has an id here; a screen
// family registers the screens it has built, one row each (id, name, run
// function) in its own folder, and the screen loop runs whatever id
// a screen returns. An id no family has registered yet leads back to the
// main menu.

#include <exception>
#include <span>
#include <string_view>
#include <vector>

#include "ui/screen_text.h"

namespace kanalsim {

struct Program;

enum class ScreenId {
    MainMenu,
    ColourMenu,
    AskChannel,
    ConfirmExit,
    FetTypeOverview,
    JfetPage,
    DepletionPage,
    EnhancementPage,
    CircuitOverview,
    CircuitScreen,
    Simulation,
    Exit,
};

struct ScreenEntry {
    ScreenId id;
    std::string_view name;
    // Draws, waits and returns the screen to enter next.
    ScreenId (*run)(Program& program);
};

// Thrown (by a key-trap handler) to abandon whatever runs and continue
// with another screen; the screen loop catches it, so the stack unwinds
// instead of growing.
class ScreenTransfer : public std::exception {
public:
    explicit ScreenTransfer(ScreenId next) : next_(next) {}
    ScreenId next() const { return next_; }
    const char* what() const noexcept override { return "screen transfer"; }

private:
    ScreenId next_;
};

}  // namespace kanalsim
