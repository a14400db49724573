/*
 * Reads a whole BDF file from the test data folder and parses it; a missing file throws with its
 * name, before parsing.
 */
#include "support/fixture_font.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kanalsim {

BitmapFont LoadFixtureFont(const std::string& name) {
    std::ifstream in(std::string(KANALSIM_TEST_DATA) + "/fixtures/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + name);
    std::ostringstream text;
    text << in.rdbuf();
    return BitmapFont::FromBdf(text.str());
}

}  // namespace kanalsim
