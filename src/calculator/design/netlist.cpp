#include "calculator/design/netlist.h"

#include <cmath>
#include <cstdio>

namespace kanalsim {

// A first cut: the title, the supply and the analysis lines, so the ways
// out of the program (file, window, page) have something to carry.
Netlist MakeNetlist(const FinishedDesign& design) {
    Netlist netlist;
    if (design.circuitNumber < 1 || design.circuitNumber > 9) {
        netlist.refusal = "Kein Entwurf: erst eine Schaltung berechnen.";
        return netlist;
    }
    if (!design.meaningful) {
        netlist.refusal = "Diese Werte ergeben keine sinnvolle Lösung: keine Netzliste.";
        return netlist;
    }
    if (!std::isfinite(design.record.UB) || design.record.UB <= 0) {
        netlist.refusal = "Die Versorgungsspannung ist nicht positiv: keine Netzliste.";
        return netlist;
    }
    char supply[64];
    std::snprintf(supply, sizeof supply, "VUB ub 0 DC %.9g\n", static_cast<double>(design.record.UB));
    netlist.text = "* kanalsim: Schaltung " + std::to_string(design.circuitNumber) +
                   (design.pChannel ? ", P-Kanal" : ", N-Kanal") + "\n" + supply + "RL ub 0 1e6\n.op\n.end\n";
    return netlist;
}

}  // namespace kanalsim
