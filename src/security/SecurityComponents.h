#pragma once

namespace rv {

// Makes the security component types known to scene data by name.
void RegisterSecurityComponents();

}  // namespace rv
