/*
 * Collects four digit presses, compares them with the requested code and opens the door on a
 * match. CodeRequested stores the code and the asking keypad and shows the panel; each
 * ButtonPressed then fills one position of currentCode and redraws the display. The fourth press
 * goes to EndSequence, which either closes the panel or clears the entry for another try.
 * currentSegment and currentCode carry the entry between presses, so they have to be reset
 * together.
 */
#include "hud/UiDoorCode.h"

#include <string>
#include <utility>

#include "hud/UiController.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "world/Door.h"
#include "world/DoorCode.h"

namespace rv {

void UiDoorCode::DescribeFields(pf::FieldTable<UiDoorCode>& t) {
    t.Field("uiDoorCode", &UiDoorCode::uiDoorCode);
    t.Field("audioSource", &UiDoorCode::audioSource);
    t.Field("soundPressButton", &UiDoorCode::soundPressButton);
    t.Field("soundSuccess", &UiDoorCode::soundSuccess);
    t.Field("soundFailed", &UiDoorCode::soundFailed);
}

// Does not set currentSegment: it starts at 0, and both EndUse and EndSequence put it back there.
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
    // Digits are joined one by one to keep leading zeros: {0, 4, 0, 0} reads "0400".
    for (int digit : currentCode) digits += std::to_string(digit);
    uiDoorCode->SetText(digits);
}

}  // namespace rv

namespace rv {

void UiDoorCode::DescribeActions(pf::ActionTable<UiDoorCode>& t) {
    t.Action("ButtonPressed", &UiDoorCode::ButtonPressed);
}

void UiDoorCode::ButtonPressed(int n) {
    if (n < 0 || n > 9) {
        pf::Log::Error("A keypad button passed " + std::to_string(n) + ", which is no digit");
        return;
    }
    // Keeps the index inside the four-element array before it is used.
    if (currentSegment < 0 || currentSegment > 3) currentSegment = 0;
    currentCode[static_cast<std::size_t>(currentSegment)] = n;
    UpdateKeypad();
    // Position 3 is the fourth press. EndSequence resets the position itself, so the increment
    // below must be skipped.
    if (currentSegment == 3) {
        EndSequence();  // the fourth press is heard as success or failure only
        return;
    }
    PlayOnce(soundPressButton);
    ++currentSegment;
}

void UiDoorCode::EndSequence() {
    currentSegment = 0;
    // Succeed runs only when the digits match, and its false result counts as a failed entry too.
    if (currentCode == requiredCode && Succeed()) {
        PlayOnce(soundSuccess);
        // Closing goes through the hub when there is one, because EndUse does not touch its
        // keypadUp flag.
        if (UiController::ui)
            UiController::ui->DoorCodeEnd();
        else
            EndUse();
    } else {
        PlayOnce(soundFailed);
        if (uiDoorCode) uiDoorCode->SetText("0000");
    }
    // Without this, a press of 5 after a wrong 1234 would show "5234" instead of "5000".
    currentCode = {0, 0, 0, 0};
}

bool UiDoorCode::Succeed() {
    // The keypad or its door may have gone since the panel opened (a broken door, a level
    // change): then the right code opens nothing and is not recorded.
    DoorCode* keypad = callbackOnSuccess.get();
    Door* door = keypad ? keypad->useDoor.get() : nullptr;
    if (!keypad || !door) {
        pf::Log::Error("The keypad's code was right, but its keypad or door is gone");
        return false;
    }
    door->UnlockAndOpen();
    keypad->Complete();
    return true;
}

void UiDoorCode::PlayOnce(const std::shared_ptr<pf::AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

}  // namespace rv
