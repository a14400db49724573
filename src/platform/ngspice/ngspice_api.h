#pragma once
// The few types and functions of ngspice's shared-library interface that
// kanalsim uses, as its manual describes them ("ngspice as shared
// library"). The library is opened at run time, so nothing links against
// it and no header of it is needed to build.

namespace kanalsim::ngspice {

struct Complex {
    double real;
    double imag;
};

// A vector of a plot, as ngspice keeps it: real or complex data.
struct VectorInfo {
    char* name;
    int type;
    short flags;
    double* real_data;
    Complex* complex_data;
    int length;
};

// Callbacks; the int is the library's id, the void* what Init was given.
using SendChar = int(char* line, int id, void* user);  // "stdout ..." or "stderr ..."
using SendStat = int(char* status, int id, void* user);
// status, unload at once, caused by "quit" (not by an error)
using ControlledExit = int(int status, bool immediate, bool quit, int id, void* user);
using SendData = int(void* values, int count, int id, void* user);
using SendInitData = int(void* info, int id, void* user);
// Sent when the background thread starts (false) and when it ends (true).
using BgThreadRunning = int(bool ended, int id, void* user);

using InitFunction = int(SendChar*, SendStat*, ControlledExit*, SendData*, SendInitData*, BgThreadRunning*,
                         void* user);
// Both return 1 when ngspice asked to be unloaded while doing it.
using CommandFunction = int(char* command);
using CircuitFunction = int(char** lines);  // the last entry is nullptr
using VectorInfoFunction = VectorInfo*(char* name);  // "plot.vector"; nullptr if there is none
using AllPlotsFunction = char**();                   // nullptr-terminated
using AllVectorsFunction = char**(char* plot);       // nullptr-terminated, or nullptr
using RunningFunction = bool();

}  // namespace kanalsim::ngspice
