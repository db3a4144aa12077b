#pragma once
#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAction.h"

namespace rv {

class DoorCode;

// The HUD's keypad panel: it shows the four digits entered so far and is opened with the code
// of the wall keypad that asked for it. Its ten digit buttons call ButtonPressed; the fourth
// press checks the code: the right one opens the keypad's door and closes the panel, a wrong
// one resets the display and waits for four new presses.
class UiDoorCode : public pf::Component {
public:
    pf::Ref<pf::Text> uiDoorCode;  // the digits entered, "0000" when none
    pf::Ref<pf::AudioSource> audioSource;
    std::shared_ptr<pf::AudioClip> soundPressButton;
    std::shared_ptr<pf::AudioClip> soundSuccess;
    std::shared_ptr<pf::AudioClip> soundFailed;
    std::array<int, 4> requiredCode{};
    pf::Ref<DoorCode> callbackOnSuccess;  // the keypad that asked
    std::array<int, 4> currentCode{};
    int currentSegment = 0;  // the position the next press fills, 0..3

    // Opens the panel for a keypad with its four digits.
    void CodeRequested(int n1, int n2, int n3, int n4, pf::Ref<DoorCode> callback);
    // Closes the panel and forgets the code.
    void EndUse();
    // A digit button (0..9) was pressed.
    void ButtonPressed(int n);
    // The entered digits one after another; digits not yet entered read 0.
    void UpdateKeypad();
    // Four digits are in: success opens the door, anything else starts over.
    void EndSequence();

    static void DescribeFields(pf::FieldTable<UiDoorCode>& t);
    // What the digit buttons call.
    static void DescribeActions(pf::ActionTable<UiDoorCode>& t);

private:
    void PlayOnce(const std::shared_ptr<pf::AudioClip>& clip);
    bool Succeed();
};

}  // namespace rv
