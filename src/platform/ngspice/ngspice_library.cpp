#include "platform/ngspice/ngspice_library.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <sstream>
#include <thread>

namespace kanalsim {
namespace {

// A chatty run (a transient analysis printing each step) must not fill the
// memory; the first error comes early anyway.
constexpr std::size_t kMaxOutputLines = 2000;

std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

// Never destroyed: ngspice's memory stays reachable, and in use, until the
// process ends.
std::vector<NgspiceLibrary*>& Registry() {
    static auto* libraries = new std::vector<NgspiceLibrary*>;
    return *libraries;
}

void* OpenHandle(const std::string& name, std::string& why) {
    dlerror();
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = error ? error : name + ": cannot be opened";
    }
    return handle;
}

// ngspice runs the commands of a .spiceinit in the current folder as it
// starts, shell commands too: the folder kanalsim happens to be started in
// must not decide what runs. It starts in the root folder instead, and the
// current folder is given back right after.
class StartingFolder {
public:
    StartingFolder() : saved_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (saved_ >= 0 && chdir("/") != 0) Restore();
    }
    StartingFolder(const StartingFolder&) = delete;
    StartingFolder& operator=(const StartingFolder&) = delete;
    ~StartingFolder() { Restore(); }

private:
    void Restore() {
        if (saved_ < 0) return;
        const int back = fchdir(saved_);
        static_cast<void>(back);
        close(saved_);
        saved_ = -1;
    }
    int saved_;
};

template <typename Function>
Function* Find(void* handle, const char* name) {
    return reinterpret_cast<Function*>(dlsym(handle, name));
}

// A string ngspice may write into: its functions take char*.
std::vector<char> Writable(const std::string& text) {
    std::vector<char> chars(text.begin(), text.end());
    chars.push_back('\0');
    return chars;
}

std::vector<std::string> Names(char** names) {
    std::vector<std::string> out;
    for (char** name = names; name && *name; ++name) out.emplace_back(*name);
    return out;
}

}  // namespace

// ngspice does not free all of a netlist it refused, nor of a run it was
// told to halt, and keeps that till the process ends: its leaks, not
// ours. A sanitizer build's leak checker asks for this; others never call it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libngspice.so\n"; }

NgspiceLibrary* NgspiceLibrary::Open(const std::string& name, std::string& why) {
    const std::lock_guard lock(RegistryMutex());
    void* handle = OpenHandle(name, why);
    if (!handle) return nullptr;
    for (NgspiceLibrary* library : Registry()) {
        if (library->handle_ != handle) continue;
        dlclose(handle);  // the reference this call took
        return library;
    }
    auto* library = new NgspiceLibrary(name, handle);
    if (!library->Start(why)) {
        dlclose(handle);
        delete library;
        return nullptr;
    }
    Registry().push_back(library);
    return library;
}

bool NgspiceLibrary::Start(std::string& why) {
    init_ = Find<ngspice::InitFunction>(handle_, "ngSpice_Init");
    command_ = Find<ngspice::CommandFunction>(handle_, "ngSpice_Command");
    circuit_ = Find<ngspice::CircuitFunction>(handle_, "ngSpice_Circ");
    vector_info_ = Find<ngspice::VectorInfoFunction>(handle_, "ngGet_Vec_Info");
    all_plots_ = Find<ngspice::AllPlotsFunction>(handle_, "ngSpice_AllPlots");
    all_vectors_ = Find<ngspice::AllVectorsFunction>(handle_, "ngSpice_AllVecs");
    running_ = Find<ngspice::RunningFunction>(handle_, "ngSpice_running");
    if (!init_ || !command_ || !circuit_ || !vector_info_ || !all_plots_ || !all_vectors_ || !running_) {
        why = name_ + " is not ngspice's shared library";
        return false;
    }
    {
        const std::lock_guard lock(mutex_);
        output_.clear();
        status_.clear();
        run_ended_ = true;
        exit_requested_ = false;
    }
    thread_unjoined_ = false;
    {
        const StartingFolder root;
        init_(&OnOutput, &OnStatus, &OnExit, nullptr, nullptr, &OnThread, this);
    }
    if (ExitRequested()) {
        why = name_ + ": ngspice stopped while starting";
        return false;
    }
    version_ = NgspiceVersion(TakeOutput()).value_or("ngspice");
    return true;
}

bool NgspiceLibrary::ExitRequested() const {
    const std::lock_guard lock(mutex_);
    return exit_requested_;
}

bool NgspiceLibrary::Reload(std::string& why) {
    const std::lock_guard lock(RegistryMutex());
    // Its background thread ends right after the exit callback: it must
    // have ended before its code goes.
    if (handle_ && thread_unjoined_) command_(Writable("bg_halt").data());
    WaitForThreadGone();
    if (handle_) dlclose(handle_);
    handle_ = OpenHandle(name_, why);
    return handle_ && Start(why);
}

bool NgspiceLibrary::Command(const std::string& command) {
    return command_(Writable(command).data()) == 0 && !ExitRequested();
}

bool NgspiceLibrary::LoadCircuit(const std::string& netlist) {
    std::vector<std::vector<char>> lines;
    std::istringstream in(netlist);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(Writable(line));
    }
    std::vector<char*> pointers;
    for (std::vector<char>& line : lines) pointers.push_back(line.data());
    pointers.push_back(nullptr);
    return circuit_(pointers.data()) == 0 && !ExitRequested();
}

bool NgspiceLibrary::StartRun() {
    {
        const std::lock_guard lock(mutex_);
        run_ended_ = false;
        status_.clear();
    }
    thread_unjoined_ = true;
    return Command("bg_run");
}

bool NgspiceLibrary::WaitForRunEnd(Clock::time_point until) {
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, until, [this] { return run_ended_ || exit_requested_; });
}

NgspiceLibrary::Clock::time_point NgspiceLibrary::RunEndedAt() const {
    const std::lock_guard lock(mutex_);
    return run_ended_at_;
}

bool NgspiceLibrary::StopRun() {
    if (!thread_unjoined_) return true;
    // bg_halt asks the thread to stop and waits up to a second for it to
    // say it ended.
    command_(Writable("bg_halt").data());
    if (running_()) return false;
    thread_unjoined_ = false;
    return true;
}

bool NgspiceLibrary::Running() const { return running_(); }

std::vector<NgspiceLine> NgspiceLibrary::TakeOutput() {
    const std::lock_guard lock(mutex_);
    return std::exchange(output_, {});
}

std::string NgspiceLibrary::Status() const {
    const std::lock_guard lock(mutex_);
    return status_;
}

std::vector<std::string> NgspiceLibrary::Plots() const { return Names(all_plots_()); }

std::vector<std::string> NgspiceLibrary::Vectors(const std::string& plot) const {
    return Names(all_vectors_(Writable(plot).data()));
}

const ngspice::VectorInfo* NgspiceLibrary::Vector(const std::string& name) const {
    return vector_info_(Writable(name).data());
}

void NgspiceLibrary::WaitForThreadGone() {
    pid_t thread = 0;
    {
        const std::lock_guard lock(mutex_);
        thread = std::exchange(run_thread_, 0);
    }
    if (thread == 0) return;
    // The kernel lists a thread until its very last instruction has run.
    const std::string task = "/proc/self/task/" + std::to_string(thread);
    const auto give_up = Clock::now() + std::chrono::seconds(5);
    while (access(task.c_str(), F_OK) == 0 && Clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::microseconds(20));
}

int NgspiceLibrary::OnOutput(char* line, int, void* user) {
    auto& self = *static_cast<NgspiceLibrary*>(user);
    const std::lock_guard lock(self.mutex_);
    if (line && self.output_.size() < kMaxOutputLines) self.output_.push_back(ParseNgspiceLine(line));
    return 0;
}

int NgspiceLibrary::OnStatus(char* status, int, void* user) {
    auto& self = *static_cast<NgspiceLibrary*>(user);
    const std::lock_guard lock(self.mutex_);
    self.status_ = status ? status : "";
    return 0;
}

int NgspiceLibrary::OnExit(int, bool, bool, int, void* user) {
    auto& self = *static_cast<NgspiceLibrary*>(user);
    {
        const std::lock_guard lock(self.mutex_);
        self.exit_requested_ = true;
    }
    self.changed_.notify_all();
    return 0;
}

int NgspiceLibrary::OnThread(bool ended, int, void* user) {
    auto& self = *static_cast<NgspiceLibrary*>(user);
    if (!ended) {
        // Called on the run's own thread as it starts.
        const std::lock_guard lock(self.mutex_);
        self.run_thread_ = gettid();
        return 0;
    }
    {
        const std::lock_guard lock(self.mutex_);
        self.run_ended_ = true;
        self.run_ended_at_ = Clock::now();
    }
    self.changed_.notify_all();
    return 0;
}

}  // namespace kanalsim
