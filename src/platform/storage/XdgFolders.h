#pragma once
#include <string>

namespace pf {

// The per-user base folders of the XDG base directory rules: $XDG_DATA_HOME or ~/.local/share,
// $XDG_CONFIG_HOME or ~/.config. A relative or empty variable is ignored, as the rules say.
std::string XdgDataHome();
std::string XdgConfigHome();

}  // namespace pf
