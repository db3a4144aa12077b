#include "security/SecurityController.h"

#include "core/Singleton.h"

namespace rv {

pf::Ref<SecurityController> SecurityController::main;

void SecurityController::OnCreate() { TakeSingleton(main, this); }

}  // namespace rv
