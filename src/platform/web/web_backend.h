#pragma once
// The browser backend: the picture on the page's <canvas id="screen">, keys
// from its `keydown` events, tones through the Web Audio API, the offered
// netlist when the page's button asks for it, the page's circuit simulator
// (web_simulator.h). Every wait and key poll yields to the browser
// (ASYNCIFY), so the page stays alive while the program runs its own loops.

#include <memory>

#include "platform/platform.h"

namespace kanalsim {

std::unique_ptr<Platform> CreateWebBackend();

// The picture's rows as RGBA bytes, four per pixel, read through the
// palette, into their place in a whole picture's buffer.
void RgbaFromDisplay(const Display& display, unsigned char* rgba, RowSpan rows = {});

}  // namespace kanalsim
