#include "ui/learner.h"

namespace kanalsim {

std::string_view PolarityOf(Channel channel) { return channel == Channel::P ? "p" : "n"; }
std::string_view PrefixOf(Channel channel) { return channel == Channel::P ? "P-" : "N-"; }

}  // namespace kanalsim
