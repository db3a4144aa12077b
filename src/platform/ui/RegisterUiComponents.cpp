#include "platform/ui/RegisterUiComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace pf {

void RegisterUiComponents() {
    PF_REGISTER_COMPONENT(Canvas);
    PF_REGISTER_COMPONENT(CanvasGroup);
    PF_REGISTER_COMPONENT(UiRect);
    PF_REGISTER_COMPONENT(Image);
    PF_REGISTER_COMPONENT(Text);
    PF_REGISTER_COMPONENT(Button);
    PF_REGISTER_COMPONENT(Slider);
}

}  // namespace pf
