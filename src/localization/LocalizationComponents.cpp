/*
 * Puts the string table type and the label translator type into the component registry with one
 * call.
 */
#include "localization/LocalizationComponents.h"

#include "localization/GlobalStringDatabase.h"
#include "localization/TranslateText.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterLocalizationComponents() {
    PF_REGISTER_COMPONENT(GlobalStringDatabase);
    PF_REGISTER_COMPONENT(TranslateText);
}

}  // namespace rv
