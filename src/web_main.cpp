// kanalsim in the browser: the page's Module runs this main, which sleeps
// (ASYNCIFY) at every wait and key poll so the page keeps running.

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "ui/program.h"
#include "app/shell.h"
#include "platform/web/web_backend.h"

namespace {
// clang-format off
EM_JS(void, kanalsim_ended, (const char* error), {
    kanalsimHost.ended(error ? UTF8ToString(error) : "");
});
// clang-format on
}  // namespace

int main() {
    using namespace kanalsim;
    try {
        const FontSet fonts = FontSet::LoadEmbedded();
        std::unique_ptr<Platform> backend = CreateWebBackend();
        Program program(*backend, fonts);
        RunProgram(program);
        kanalsim_ended(nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kanalsim: %s\n", e.what());
        kanalsim_ended(e.what());
    }
    return 0;
}
