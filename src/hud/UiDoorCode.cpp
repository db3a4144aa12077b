#include "hud/UiDoorCode.h"

#include <string>
#include <utility>

#include "platform/object/SceneObject.h"

namespace rv {

void UiDoorCode::DescribeFields(pf::FieldTable<UiDoorCode>& t) {
    t.Field("uiDoorCode", &UiDoorCode::uiDoorCode);
    t.Field("audioSource", &UiDoorCode::audioSource);
    t.Field("soundPressButton", &UiDoorCode::soundPressButton);
    t.Field("soundSuccess", &UiDoorCode::soundSuccess);
    t.Field("soundFailed", &UiDoorCode::soundFailed);
}

void UiDoorCode::CodeRequested(int n1, int n2, int n3, int n4, pf::Ref<DoorCode> callback) {
    callbackOnSuccess = std::move(callback);
    requiredCode = {n1, n2, n3, n4};
    currentCode = {0, 0, 0, 0};
    object().SetActive(true);
}

void UiDoorCode::EndUse() {
    currentSegment = 0;
    if (uiDoorCode) uiDoorCode->SetText("0000");
    requiredCode = {0, 0, 0, 0};
    currentCode = {0, 0, 0, 0};
    object().SetActive(false);
}

void UiDoorCode::UpdateKeypad() {
    if (!uiDoorCode) return;
    std::string digits;
    for (int digit : currentCode) digits += std::to_string(digit);
    uiDoorCode->SetText(digits);
}

}  // namespace rv
