#include "support/tour_keys.h"

namespace kanalsim {

std::string TourCase::Name() const {
    return "Circuit" + std::to_string(circuit) + (variant ? "_divider_" : "_") + channel;
}

std::string TourCase::Keys() const {
    Typed typed;
    // The gate above ground: UG0 = URs - Ugs (junction and depletion
    // type), URs + Ugs (enhancement type).
    if (design == Design::GateDivider) typed.URs = 6;
    if (design == Design::GateEnhancement) typed.URs = 2;
    if (design == Design::SourceEnhancement || design == Design::DrainEnhancement || design == Design::GateEnhancement) typed.S = 25;
    typed.polarity = channel;
    return std::string("s") + channel + (variant ? "<Right>" : "") + std::to_string(circuit) + KeysOf(design, typed) +
           "j"          // calculate
           "o"          // the oscillograms and the frequency response
           "<Enter>"    // after the views: the hint panel again
           "1<Enter>";  // the closing line input
}

std::vector<TourCase> Tours() {
    const struct {
        int circuit, variant;
        Design design;
    } forms[] = {
        {1, 0, Design::Source},       {2, 0, Design::Drain},       {2, 1, Design::DrainDivider},
        {3, 0, Design::Gate},         {3, 1, Design::GateDivider}, {4, 0, Design::Source},
        {5, 0, Design::Drain},        {5, 1, Design::DrainDivider}, {6, 0, Design::Gate},
        {6, 1, Design::GateDivider},  {7, 0, Design::SourceEnhancement},    {8, 0, Design::DrainEnhancement},
        {9, 0, Design::GateEnhancement},
    };
    std::vector<TourCase> tours;
    for (const char* channel : {"n", "p"})
        for (const auto& f : forms) tours.push_back({f.circuit, f.variant, f.design, channel});
    return tours;
}

std::string FullTourKeys() {
    std::string keys;
    for (const TourCase& tour : Tours()) keys += tour.Keys() + "\n";
    // The three type pages from their overview, back to the main menu, the
    // colour menu.
    keys += "usx\nmvx\nmax\n<Enter>\nfc\n";
    keys += "<Enter>j\n";  // the exit question, answered yes
    return keys;
}

}  // namespace kanalsim
