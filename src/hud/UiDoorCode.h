#pragma once
#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace rv {

class DoorCode;

// The HUD's keypad panel: it shows the four digits entered so far and is opened with the code
// of the wall keypad that asked for it. The digit buttons and the check against the code come
// with the keypads themselves; here the panel opens and closes.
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
    // The entered digits one after another; digits not yet entered read 0.
    void UpdateKeypad();

    static void DescribeFields(pf::FieldTable<UiDoorCode>& t);
};

}  // namespace rv
