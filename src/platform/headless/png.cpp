/*
 * Each function here throws std::runtime_error at once without using its arguments, so callers get
 * no image and no file is touched.
 */
#include "platform/headless/png.h"

#include <stdexcept>

namespace kanalsim {

RgbImage ToRgb(const Display&) { throw std::runtime_error("not built yet"); }
void WritePng(const RgbImage&, const std::string&) { throw std::runtime_error("not built yet"); }
void WritePng(const Display&, const std::string&) { throw std::runtime_error("not built yet"); }
RgbImage ReadPng(const std::string&) { throw std::runtime_error("not built yet"); }

}  // namespace kanalsim
