#pragma once
// ngspice's shared library, opened with dlopen when it is first needed.
// ngspice keeps its circuit, plots and background thread in globals, so a
// process has one of it per library file however many simulators use it:
// Open hands out that one. It stays loaded until the process ends, as
// unloading would throw away memory ngspice still points to; only after
// ngspice asked to be unloaded (its exit callback) is it loaded afresh.
//
// Everything but the callbacks runs on the caller's thread; the callbacks
// come from ngspice's threads too and only touch the state under mutex_.

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ngspice/ngspice_api.h"
#include "platform/ngspice/ngspice_output.h"

namespace kanalsim {

class NgspiceLibrary {
public:
    using Clock = std::chrono::steady_clock;

    // The process's ngspice from the library `name` (a file name dlopen
    // searches for, or a path), loaded and started on first use; nullptr
    // when there is none, with dlopen's reason in `why`.
    static NgspiceLibrary* Open(const std::string& name, std::string& why);

    NgspiceLibrary(const NgspiceLibrary&) = delete;
    NgspiceLibrary& operator=(const NgspiceLibrary&) = delete;

    // "ngspice 39", from the banner it printed when it started.
    const std::string& version() const { return version_; }

    // ngspice asked to be unloaded: nothing may run until Reload.
    bool ExitRequested() const;
    // Unloads and loads the library again; false (with the reason) when it
    // cannot be loaded any more.
    bool Reload(std::string& why);

    // An interactive command; false when ngspice asked to be unloaded.
    bool Command(const std::string& command);
    // Parses the netlist's lines into the current circuit; false when
    // ngspice asked to be unloaded.
    bool LoadCircuit(const std::string& netlist);
    // Runs the current circuit's analyses in ngspice's background thread.
    bool StartRun();
    // Waits until the background run has ended or `until` has come; true
    // when it has ended.
    bool WaitForRunEnd(Clock::time_point until);
    // When the run ended (its thread said so).
    Clock::time_point RunEndedAt() const;
    // Stops the background run, waiting up to a second for it; false when
    // it would not stop.
    bool StopRun();
    bool Running() const;
    // Waits until the last run's thread is gone: it goes on for a moment
    // after saying it ended (an exit it asks for comes then), and ngspice
    // does not wait for it.
    void WaitForThreadGone();

    // What ngspice printed since the last call.
    std::vector<NgspiceLine> TakeOutput();
    // Its last status ("ac: 45.3%").
    std::string Status() const;

    std::vector<std::string> Plots() const;
    std::vector<std::string> Vectors(const std::string& plot) const;
    // A vector by "plot.name"; nullptr when there is none. Valid until the
    // next call into ngspice.
    const ngspice::VectorInfo* Vector(const std::string& name) const;

    // The simulator whose run the library does now; another simulator's
    // Start takes it over.
    const void* owner() const { return owner_; }
    void set_owner(const void* owner) { owner_ = owner; }

private:
    NgspiceLibrary(std::string name, void* handle) : name_(std::move(name)), handle_(handle) {}
    // Finds the functions and starts ngspice; false (with the reason) when
    // the library is not the ngspice it should be.
    bool Start(std::string& why);

    static int OnOutput(char* line, int id, void* user);
    static int OnStatus(char* status, int id, void* user);
    static int OnExit(int status, bool immediate, bool quit, int id, void* user);
    static int OnThread(bool ended, int id, void* user);

    std::string name_;
    void* handle_;
    ngspice::InitFunction* init_ = nullptr;
    ngspice::CommandFunction* command_ = nullptr;
    ngspice::CircuitFunction* circuit_ = nullptr;
    ngspice::VectorInfoFunction* vector_info_ = nullptr;
    ngspice::AllPlotsFunction* all_plots_ = nullptr;
    ngspice::AllVectorsFunction* all_vectors_ = nullptr;
    ngspice::RunningFunction* running_ = nullptr;
    std::string version_;
    const void* owner_ = nullptr;
    bool thread_unjoined_ = false;  // a run was started and not yet stopped

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<NgspiceLine> output_;
    std::string status_;
    bool run_ended_ = true;
    pid_t run_thread_ = 0;  // the kernel's id of the last run's thread
    Clock::time_point run_ended_at_{};
    bool exit_requested_ = false;
};

}  // namespace kanalsim
