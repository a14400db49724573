#include "support/ngspice_run.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kanalsim {

RunResult RunNgspice(const TempDir& dir, const std::string& name, const std::string& netlist) {
    const std::string file = dir.File(name);
    std::ofstream(file, std::ios::binary) << netlist;
    // From the folder, so whatever ngspice leaves behind stays in it.
    const std::string command = "cd '" + dir.path().string() + "' && ngspice -b '" + file + "' 2>&1";
    return RunShell(command);
}

Measured MeasureNetlist(const TempDir& dir, const std::string& netlist) {
    std::istringstream lines(netlist);
    std::string copy, line;
    while (std::getline(lines, line)) {
        const std::string word = line.substr(0, line.find(' '));
        // The netlist's own analyses give way to the control block added below; a ".end" left in
        // place would cut that block off.
        if (word == ".op" || word == ".ac" || word == ".print" || word == ".end") continue;
        copy += line + "\n";
    }
    const std::string sweepFile = dir.File("sweep.txt");
    copy += ".control\nop\nprint all\nac dec 181 10 100k\n";
    copy += "wrdata " + sweepFile + " real(v(out)) imag(v(out))\nquit\n.endc\n.end\n";

    Measured m;
    m.run = RunNgspice(dir, "measure.cir", copy);
    std::istringstream out(m.run.output);
    while (std::getline(out, line)) {
        std::istringstream words(line);
        std::string name, equals;
        double value = 0;
        // Takes lines such as "v(out) = 1.5" and passes over other output.
        if (words >> name >> equals >> value && equals == "=") m.op[name] = value;
    }
    std::ifstream sweep(sweepFile);
    // wrdata repeats the frequency before each vector, so `f2` is read and dropped.
    double f = 0, re = 0, f2 = 0, im = 0;
    while (sweep >> f >> re >> f2 >> im) m.sweep.push_back({f, {re, im}});
    return m;
}

Printed ReadBatchOutput(const std::string& output) {
    Printed printed;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        char* end = nullptr;
        // The operating point's tables are indented by a tab, the device
        // tables after them by blanks: "\tdrain   9.999996e+00".
        if (line.rfind('\t', 0) == 0 && w.size() == 2) {
            const double value = std::strtod(w[1].c_str(), &end);
            if (*end == '\0') printed.op[w[0]] = value;
        } else if (w.size() == 4 && std::strtol(w[0].c_str(), &end, 10) >= 0 && *end == '\0') {
            // "0\t1.000000e+01\t4.399036e+00\t-1.42111e+00"
            printed.ac.push_back({std::stod(w[1]), std::stod(w[2]), std::stod(w[3])});
        }
    }
    return printed;
}

}  // namespace kanalsim
