#include "platform/sdl/sdl_backend.h"

#include <stdexcept>

namespace kanalsim {

std::unique_ptr<Platform> CreateSdlBackend(const SdlOptions&) {
    throw std::runtime_error("SDL backend not built yet");
}

}  // namespace kanalsim
