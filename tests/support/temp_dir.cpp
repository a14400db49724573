#include "support/temp_dir.h"

#include <unistd.h>

#include <atomic>

namespace kanalsim {

TempDir::TempDir() {
    // Process id and a counter: test processes may run side by side.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("kanalsim_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace kanalsim
