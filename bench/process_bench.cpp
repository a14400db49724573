// Whole processes, as a user or a test starts them: start-up of both
// programs to their first frame, and the tour of every screen as one
// headless run. The children's times are the kernel's accounting of them.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace kanalsim {
namespace {

struct ChildRun {
    bool ok = false;  // started and exited with status 0
    double wall = 0;  // seconds from the spawn to the reaped exit
    double cpu = 0;   // user + system seconds of the child
    long peak_kb = 0;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// Runs a program with its output thrown away.
ChildRun RunChild(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd ? O_WRONLY : O_RDONLY, 0);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.peak_kb = usage.ru_maxrss;
    return run;
}

// Both programs in turn, headless with an empty key script: each starts,
// draws the main menu and ends at its first key read. Pairing the runs
// keeps their ratio fair while the machine's load drifts.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    const std::vector<std::string> programs[] = {{KANALSIM_HEADLESS_BINARY, "--headless", "--keys", ""},
                                                 {KANALSIM_BINARY, "--headless", "--keys", ""}};
    double wall[2] = {}, cpu[2] = {};
    bool flip = false;
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            const int which = flip ? 1 - i : i;
            const ChildRun run = RunChild(programs[which]);
            if (!run.ok) {
                state.SkipWithError(("cannot run " + programs[which][0]).c_str());
                return;
            }
            wall[which] += run.wall;
            cpu[which] += run.cpu;
        }
        flip = !flip;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["headless_ms"] = 1000 * wall[0] / n;
    state.counters["windowed_ms"] = 1000 * wall[1] / n;
    state.counters["windowed_x"] = wall[1] / wall[0];
    state.counters["headless_cpu_ms"] = 1000 * cpu[0] / n;
    state.counters["windowed_cpu_ms"] = 1000 * cpu[1] / n;
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tour through kanalsim-headless: start-up, every screen, the end.
// The time shown is the child's CPU time.
void BM_TourProcess(benchmark::State& state) {
    double wall = 0;
    long peak_kb = 0;
    for (auto _ : state) {
        const ChildRun run = RunChild({KANALSIM_HEADLESS_BINARY, "--headless", "--keys-file", KANALSIM_TOUR_KEYS});
        if (!run.ok) {
            state.SkipWithError("the tour did not run");
            break;
        }
        state.SetIterationTime(run.cpu);
        wall += run.wall;
        peak_kb = std::max(peak_kb, run.peak_kb);
    }
    if (state.iterations() > 0) state.counters["wall_ms"] = 1000 * wall / static_cast<double>(state.iterations());
    state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024;
}
BENCHMARK(BM_TourProcess)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace kanalsim
