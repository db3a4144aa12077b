#include "localization/LocalizationComponents.h"

#include "localization/GlobalStringDatabase.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterLocalizationComponents() {
    pf::ComponentRegistry::Register<GlobalStringDatabase>("GlobalStringDatabase");
}

}  // namespace rv
