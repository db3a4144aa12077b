#pragma once
#include <cstdint>

#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "player/PlayerLook.h"

namespace rv {

// The player's persistent device settings, read from the settings store at start-up and written
// back when a settings screen closes. Every value is range-checked when it is read and when it
// is set. Lives for the whole run: the first copy wins and keeps itself across scene loads,
// every later copy removes itself.
class GameSettings : public pf::Component {
public:
    static pf::Ref<GameSettings> main;

    // The ranges every setting is held to. Sensitivity stays where the look is stable at 60
    // frames per second (above about 1.36 the drag speed grows every frame; see PlayerLook).
    static constexpr int kGraphicsMin = 0, kGraphicsMax = 3;
    static constexpr float kBrightnessMin = 0.5f, kBrightnessMax = 1.5f;
    static constexpr float kSensitivityMin = 0.1f, kSensitivityMax = PlayerLook::kMaxSensitivity;
    static constexpr float kSubtitleScaleMin = 0.75f, kSubtitleScaleMax = 1.5f;

    std::int32_t settingGraphics = 2;  // quality level 0..3
    float settingVolume = 1.0f;        // the master volume, 0..1
    float settingBrightness = 1.0f;
    float settingSensitivity = 0.8f;  // scales the look drag
    std::int32_t language = -1;       // -1: never chosen; else a Language value
    bool settingFpsCap30 = false;     // target frame rate 30 instead of 60
    // Beyond the six: each under its own key, with defaults that change nothing.
    float settingMusicVolume = 1.0f;  // under the master volume
    float settingEffectsVolume = 1.0f;
    float settingVoiceVolume = 1.0f;    // the radio voice
    float settingSubtitleScale = 1.0f;  // size of subtitles and prompts
    bool settingInvertLookY = false;
    bool settingReduceFlashing = false;  // caps the horror and dream flashes

    void LoadSettings();
    // Applies `language` to the string table when it names one of the five languages.
    void UpdateLanguage();
    void SaveSettings();
    // Stores the choice without applying it (callers follow with UpdateLanguage).
    void SetLanguage(int setTo);
    // 30 with the cap, else 60.
    int TargetFrameRate() const { return settingFpsCap30 ? 30 : 60; }

    // Setters that hold each value to its range and apply it at once.
    void SetGraphics(int level);
    void SetVolume(float volume);
    void SetBrightness(float brightness);
    void SetSensitivity(float sensitivity);
    void SetFpsCap30(bool on);
    // Puts every value back into its range (values read from a damaged or edited store).
    void ClampAll();
    // Tells the settings store the same ranges, so that it keeps what it holds inside them.
    static void DeclareRanges();
    // The master volume onto the audio output.
    void ApplyVolume() const;

    static void DescribeFields(pf::FieldTable<GameSettings>& t);

protected:
    void OnCreate() override;
    void OnFirstTick() override;
};

}  // namespace rv
