#pragma once
// The context every screen receives: the platform, the drawing kit (
// primitives, text kit, character grid, turtle), the colour table and the
// program-wide state the screens share. Nothing lives in globals, so a test
// can make a fresh program.

#include <optional>
#include <string>

#include "design/circuit.h"
#include "design/design_record.h"
#include "design/netlist.h"
#include "draw/char_grid.h"
#include "draw/font_set.h"
#include "draw/screen.h"
#include "draw/text.h"
#include "draw/turtle.h"
#include "platform/platform.h"
#include "ui/colour_scheme.h"

namespace kanalsim {

// Tone frequencies in Hz, as stored; a tone plays the nearest whole hertz.
struct NoteTable {
    float A4 = 440.0f;
    float C5 = 523.25f;
    float E5 = 659.26f;
    float F5 = 698.46f;
    float G5 = 783.99f;
    float C6 = 1046.5f;
};

struct Program {
    Program(Platform& host, const FontSet& font_set)
        : platform(host),
          fonts(font_set),
          screen(host.display()),
          text(host.pixels()),
          grid(host.pixels(), font_set.Adapter8x16()),
          turtle(screen, [this](std::string_view name) { return colours.Lookup(name); }) {
        host.SetNetlistSource([this] { return OfferNetlist(); });
    }
    ~Program() { platform.SetNetlistSource({}); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Plays a note of the table for a number of 18.2 Hz ticks.
    void PlayNote(float hz, int ticks);
    // The netlist of the last finished design, for the host to save.
    NetlistOffer OfferNetlist() const;
    // The chosen circuit and the design it is calculated as; both throw
    // std::out_of_range while no circuit is chosen.
    const Circuit& circuit() const;
    Design design() const { return DesignOf(circuit(), designVariant); }

    Platform& platform;
    const FontSet& fonts;
    ColourScheme colours;
    Screen screen;  // also holds the drawing origin
    TextKit text;
    CharGrid grid;
    Turtle turtle;

    std::string schemeKey;        // the key of the last colour-menu choice
    std::string channelPolarity;  // "n" or "p" (the raw key while it is asked)
    std::string channelPrefix;    // "N-" or "P-"
    int designVariant = 0;        // 0 basic, 1 divider variant
    int circuitNumber = 0;        // the circuit chosen in the overview, 1..9; 0 for none
    // The two keys of the FET type overview ("s" junction FET or "m" MOS,
    // then "v" depletion or "a" enhancement). They outlive the overview:
    // the output plots read them, stale ones included.
    Key fetTypeKey;
    Key mosTypeKey;
    NoteTable notes;
    std::string versionMark;
    DesignRecord record;  // the one design of the run, kept across circuits
    bool designMeaningful = true;  // false when a result of the last design has no meaningful value
    // The last design confirmed with "j" and solved: what a netlist is
    // made of. An entry abandoned later leaves it as it was.
    std::optional<FinishedDesign> finishedDesign;

    // The channel and variant the new calculation (F10) reopens its
    // circuit for: the main menu and the type pages draw their symbols by
    // switching channelPolarity, and the main menu resets designVariant,
    // so they are kept apart from there.
    std::string newCalculationPolarity;
    std::string newCalculationPrefix;
    int newCalculationVariant = 0;
};

}  // namespace kanalsim
