#pragma once
// The context every screen receives: the platform, the drawing kit (
// primitives, text kit, character grid, turtle), the colour table, the few
// keys later screens read again, and the learner's state. Nothing lives in
// globals, so a test can make a fresh program.

#include <optional>
#include <string>

#include "design/netlist.h"
#include "draw/char_grid.h"
#include "draw/font_set.h"
#include "draw/screen.h"
#include "draw/text.h"
#include "draw/turtle.h"
#include "platform/platform.h"
#include "ui/colour_scheme.h"
#include "ui/learner.h"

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
          text(host.pixels(), &screen),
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
    // The notes keys (F1, F2) belong to the main menu, which arms them: a
    // screen that leaves it, or may leave it for good, lets them go.
    void DisarmNotesKeys();

    Platform& platform;
    const FontSet& fonts;
    ColourScheme colours;
    Screen screen;  // also holds the drawing origin, which the text kit follows
    TextKit text;
    CharGrid grid;
    Turtle turtle;

    std::string schemeKey;        // the key of the last colour-menu choice
    // The two keys of the FET type overview ("s" junction FET or "m" MOS,
    // then "v" depletion or "a" enhancement). They outlive the overview:
    // the output plots read them, stale ones included.
    Key fetTypeKey;
    Key mosTypeKey;
    NoteTable notes;
    std::string versionMark;
    Learner learner;
};

}  // namespace kanalsim
