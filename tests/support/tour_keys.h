#pragma once
// A learner's whole road through each of the nine circuits, both channels
// and both variants, as key scripts: main menu, channel, overview (with the
// variant), the worked example typed in, "j", the result menu with the
// oscillograms and the frequency response, the after-views menu, the
// closing line input and back to the main menu.

#include <string>
#include <vector>

#include "support/typed_design.h"

namespace kanalsim {

struct TourCase {
    int circuit;
    int variant;
    Design design;
    const char* channel;
    std::string Name() const;
    std::string Keys() const;
};

std::vector<TourCase> Tours();

// Every tour one after another, the type pages and the colour menu, then
// the program ended through its exit question: one run of the program
// through all of it.
std::string FullTourKeys();

}  // namespace kanalsim
