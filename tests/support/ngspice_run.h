#pragma once
// Runs ngspice in batch mode on a netlist in a test's own folder and reads
// back what the tests compare: the operating point and the response at the
// output node over the sweep.

#include <complex>
#include <map>
#include <string>
#include <vector>

#include "support/run_kanalsim.h"
#include "support/temp_dir.h"

namespace kanalsim {

// `ngspice -b` on `netlist`, written as `name` into `dir`.
RunResult RunNgspice(const TempDir& dir, const std::string& name, const std::string& netlist);

struct SweepPoint {
    double f;
    std::complex<double> u2;  // at node out, for u1 = 1 V
};

struct Measured {
    RunResult run;
    std::map<std::string, double> op;  // node voltages and branch currents ("vid#branch")
    std::vector<SweepPoint> sweep;     // dec 181 from 10 Hz to 100 kHz
};

// The netlist without its own analyses, with a control block that prints
// the operating point and writes the sweep of v(out) to a file.
Measured MeasureNetlist(const TempDir& dir, const std::string& netlist);

// One row of the table `.print ac vm(out) vp(out)` prints.
struct PrintedAcPoint {
    double f, magnitude, phase;  // phase in rad
};

// What `ngspice -b` prints for a netlist with .op and that .print line:
// the node voltages and source currents, and the sweep's rows.
struct Printed {
    std::map<std::string, double> op;
    std::vector<PrintedAcPoint> ac;
};
Printed ReadBatchOutput(const std::string& output);

}  // namespace kanalsim
