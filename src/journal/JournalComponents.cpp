#include "journal/JournalComponents.h"

#include "journal/UiScrapbook.h"
#include "platform/data/ComponentRegistry.h"

namespace rv {

void RegisterJournalComponents() { PF_REGISTER_COMPONENT(UiScrapbook); }

}  // namespace rv
