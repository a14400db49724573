#include "platform/sdl/notice.h"

#include <algorithm>

#include "platform/display.h"

namespace kanalsim {

NoticeBox PlaceNotice(const Placement& picture, int mask_width, int mask_height) {
    NoticeBox box;
    box.zoom = std::max(1, picture.height / kScreenHeight);
    box.border = box.zoom;
    box.padding = 5 * box.zoom;
    const int frame = box.border + box.padding;
    box.width = mask_width * box.zoom + 2 * frame;
    box.height = mask_height * box.zoom + 2 * frame;
    box.left = picture.left + (picture.width - box.width) / 2;
    // Below the title bar of every screen (20 rows of the picture).
    box.top = picture.top + 26 * picture.height / kScreenHeight;
    return box;
}

}  // namespace kanalsim
