#include "localization/LocalizationComponents.h"

#include "localization/GlobalStringDatabase.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterLocalizationComponents() {
    PF_REGISTER_COMPONENT(GlobalStringDatabase);
}

}  // namespace rv
