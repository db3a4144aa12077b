#pragma once
#include <cstdint>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace rv {

// The player's six persistent device settings, read from the settings store at start-up and
// written back when a settings screen closes. Lives for the whole run: the first copy wins and
// keeps itself across scene loads, every later copy removes itself.
class GameSettings : public pf::Component {
public:
    static pf::Ref<GameSettings> main;

    std::int32_t settingGraphics = 2;   // quality level 0..3
    float settingVolume = 1.0f;
    float settingBrightness = 1.0f;
    float settingSensitivity = 0.8f;    // scales the look drag
    std::int32_t language = -1;         // -1: never chosen; else a Language value
    bool settingFpsCap30 = false;       // target frame rate 30 instead of 60

    void LoadSettings();
    // Applies `language` to the string table when it names one of the five languages.
    void UpdateLanguage();
    void SaveSettings();
    // Stores the choice without applying it (callers follow with UpdateLanguage).
    void SetLanguage(int setTo);
    // 30 with the cap, else 60.
    int TargetFrameRate() const { return settingFpsCap30 ? 30 : 60; }

    static void DescribeFields(pf::FieldTable<GameSettings>& t);

protected:
    void OnCreate() override;
    void OnFirstTick() override;
};

}  // namespace rv
