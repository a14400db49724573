#pragma once
// A broken property aborts: libFuzzer keeps the input as a crash file.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kanalsim::fuzz {

[[noreturn]] inline void Fault(const std::string& what) {
    std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
    std::abort();
}

inline void Check(bool holds, const std::string& what) {
    if (!holds) Fault(what);
}

}  // namespace kanalsim::fuzz
