#include "support/indexed_png.h"

#include <png.h>

#include <stdexcept>

namespace kanalsim {

IndexedPng ReadIndexedPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    auto fail = [&](const std::string& problem) {
        png_image_free(&image);
        return std::runtime_error("PNG file \"" + path + "\": " + problem);
    };
    if (!png_image_begin_read_from_file(&image, path.c_str())) throw fail(image.message);
    if (!(image.format & PNG_FORMAT_FLAG_COLORMAP)) throw fail("has no palette");

    // A palette file without transparency keeps its palette and indices.
    IndexedPng picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    std::vector<png_byte> colormap(PNG_IMAGE_COLORMAP_SIZE(image));
    picture.indices.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.indices.data(), 0, colormap.data())) throw fail(image.message);
    for (png_uint_32 i = 0; i < image.colormap_entries; ++i)
        picture.palette.push_back({colormap[3 * i], colormap[3 * i + 1], colormap[3 * i + 2]});
    return picture;
}

}  // namespace kanalsim
