#include "story/StoryComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "story/UiRadio.h"

namespace rv {

void RegisterStoryComponents() { PF_REGISTER_COMPONENT(UiRadio); }

}  // namespace rv
