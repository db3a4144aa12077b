/*
 * Moves the player's settings between the settings store, the public fields and the systems that
 * use them. Loading declares the ranges, reads each key with a default, clamps the results and
 * then applies language, quality and volume. Saving clamps again before writing, because the
 * fields can be changed without the setters. Apart from the language, the setters change only the
 * running game, and their values reach the store through SaveSettings.
 */
#include "menus/GameSettings.h"

#include <cmath>

#include "core/Singleton.h"
#include "localization/GlobalStringDatabase.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Time.h"

namespace rv {

pf::Ref<GameSettings> GameSettings::main;

namespace {
constexpr const char* kGraphics = "graphics";
constexpr const char* kVolume = "volume";
constexpr const char* kBrightness = "brightness";
constexpr const char* kSensitivity = "sensitivity";
constexpr const char* kFpsCap = "fpscapto30";
constexpr const char* kLanguage = "language";
constexpr const char* kMusicVolume = "volume_music";
constexpr const char* kEffectsVolume = "volume_effects";
constexpr const char* kVoiceVolume = "volume_voice";
constexpr const char* kSubtitleScale = "subtitle_scale";
constexpr const char* kInvertLookY = "invert_look_y";
constexpr const char* kReduceFlashing = "reduce_flashing";

// A value outside the range (or not a number) goes back to the nearest end, or the default.
float Held(float value, float lo, float hi, float fallback) {
    // Infinity also takes the fallback here, not the nearest end. In the brightness range 0.5 to
    // 1.5, a value of 2.0 becomes 1.5, while NaN or infinity gives the fallback.
    if (!std::isfinite(value)) return fallback;
    return pf::Mathf::Clamp(value, lo, hi);
}
}  // namespace

void GameSettings::OnCreate() {
    if (!ClaimSingleton(main, this)) {
        // A later copy leaves before LoadSettings, so it neither survives the next load nor
        // reapplies stored values over the running ones.
        world().Destroy(object());
        return;
    }
    world().KeepAcrossLoads(object());
    // Read at once as well, so the first screen's first tick already speaks the stored language.
    LoadSettings();
}

void GameSettings::OnFirstTick() {
    // A copy that lost the claim must not touch the frame rate or reload settings.
    if (main.get() != this) return;
    // This second read also reaches the string table if its singleton was still null during
    // OnCreate, when UpdateLanguage would have done nothing.
    LoadSettings();
    // LoadSettings does not apply the frame rate, so it has to be set here.
    pf::Time::SetTargetFrameRate(TargetFrameRate());
}

void GameSettings::LoadSettings() {
    // The store learns the ranges before the first value is read from it.
    DeclareRanges();
    pf::SettingsStore& store = pf::SettingsStore::Current();
    settingGraphics = store.GetInt(kGraphics, 2);
    settingVolume = store.GetFloat(kVolume, 1.0f);
    settingBrightness = store.GetFloat(kBrightness, 1.0f);
    settingSensitivity = store.GetFloat(kSensitivity, 0.8f);
    // The default -1 keeps "never chosen" apart from English, which is 0.
    language = store.GetInt(kLanguage, -1);
    // Switches are kept as integers, and just the value 1 reads as on.
    settingFpsCap30 = store.GetInt(kFpsCap, 0) == 1;
    settingMusicVolume = store.GetFloat(kMusicVolume, 1.0f);
    settingEffectsVolume = store.GetFloat(kEffectsVolume, 1.0f);
    settingVoiceVolume = store.GetFloat(kVoiceVolume, 1.0f);
    settingSubtitleScale = store.GetFloat(kSubtitleScale, 1.0f);
    settingInvertLookY = store.GetInt(kInvertLookY, 0) == 1;
    settingReduceFlashing = store.GetInt(kReduceFlashing, 0) == 1;
    // Clamping comes before the apply steps, so the quality level and volumes they pass on are
    // already in range.
    ClampAll();
    UpdateLanguage();
    pf::Quality::SetLevel(settingGraphics);
    ApplyVolume();
}

// The language and the on/off keys get no range here. ClampAll checks the language, and the
// switches are compared with 1 when read.
void GameSettings::DeclareRanges() {
    pf::SettingsStore& store = pf::SettingsStore::Current();
    store.DeclareRange(kGraphics, kGraphicsMin, kGraphicsMax);
    store.DeclareRange(kBrightness, kBrightnessMin, kBrightnessMax);
    store.DeclareRange(kSensitivity, kSensitivityMin, kSensitivityMax);
    store.DeclareRange(kSubtitleScale, kSubtitleScaleMin, kSubtitleScaleMax);
    for (const char* volume : {kVolume, kMusicVolume, kEffectsVolume, kVoiceVolume})
        store.DeclareRange(volume, 0.0, 1.0);
}

void GameSettings::ClampAll() {
    settingGraphics = pf::Mathf::Clamp(settingGraphics, kGraphicsMin, kGraphicsMax);
    // The last argument repeats the default used in LoadSettings, so a damaged number ends up like
    // a missing one. Change both together.
    settingVolume = Held(settingVolume, 0.0f, 1.0f, 1.0f);
    settingBrightness = Held(settingBrightness, kBrightnessMin, kBrightnessMax, 1.0f);
    settingSensitivity = Held(settingSensitivity, kSensitivityMin, kSensitivityMax, 0.8f);
    if (language < -1 || language > 4) language = -1;  // an unknown language is asked for again
    settingMusicVolume = Held(settingMusicVolume, 0.0f, 1.0f, 1.0f);
    settingEffectsVolume = Held(settingEffectsVolume, 0.0f, 1.0f, 1.0f);
    settingVoiceVolume = Held(settingVoiceVolume, 0.0f, 1.0f, 1.0f);
    settingSubtitleScale = Held(settingSubtitleScale, kSubtitleScaleMin, kSubtitleScaleMax, 1.0f);
}

void GameSettings::UpdateLanguage() {
    // With -1 the string table keeps the language it already has.
    if (language < 0 || language > 4 || !GlobalStringDatabase::main) return;
    GlobalStringDatabase::main->currentLanguage = static_cast<Language>(language);
}

void GameSettings::SaveSettings() {
    ClampAll();
    pf::SettingsStore& store = pf::SettingsStore::Current();
    store.SetInt(kGraphics, settingGraphics);
    store.SetFloat(kVolume, settingVolume);
    store.SetFloat(kBrightness, settingBrightness);
    store.SetFloat(kSensitivity, settingSensitivity);
    store.SetInt(kLanguage, language);
    store.SetInt(kFpsCap, settingFpsCap30 ? 1 : 0);
    store.SetFloat(kMusicVolume, settingMusicVolume);
    store.SetFloat(kEffectsVolume, settingEffectsVolume);
    store.SetFloat(kVoiceVolume, settingVoiceVolume);
    store.SetFloat(kSubtitleScale, settingSubtitleScale);
    store.SetInt(kInvertLookY, settingInvertLookY ? 1 : 0);
    store.SetInt(kReduceFlashing, settingReduceFlashing ? 1 : 0);
    // Written once after all keys are set. The language and frame rate are stored here but not
    // applied.
    store.Save();
    pf::Quality::SetLevel(settingGraphics);
    ApplyVolume();
}

void GameSettings::SetLanguage(int setTo) {
    // An invalid number is refused, not clamped, since the nearest value would be a language
    // nobody picked. This also refuses -1, so a choice cannot be undone here.
    if (setTo < 0 || setTo > 4) {
        pf::Log::Error("There is no language " + std::to_string(setTo));
        return;
    }
    language = setTo;
    pf::SettingsStore& store = pf::SettingsStore::Current();
    store.SetInt(kLanguage, language);
    // Saved at once, so the choice does not depend on a later SaveSettings call.
    store.Save();
}

void GameSettings::SetGraphics(int level) {
    // A level of 7 becomes 3 and a negative one becomes 0.
    settingGraphics = pf::Mathf::Clamp(level, kGraphicsMin, kGraphicsMax);
    pf::Quality::SetLevel(settingGraphics);
}

void GameSettings::SetVolume(float volume) {
    // The fallback is the current value, so a NaN from the caller changes nothing.
    settingVolume = Held(volume, 0.0f, 1.0f, settingVolume);
    ApplyVolume();
}

void GameSettings::SetBrightness(float brightness) {
    settingBrightness = Held(brightness, kBrightnessMin, kBrightnessMax, settingBrightness);
}

void GameSettings::SetSensitivity(float sensitivity) {
    settingSensitivity = Held(sensitivity, kSensitivityMin, kSensitivityMax, settingSensitivity);
}

void GameSettings::SetFpsCap30(bool on) {
    settingFpsCap30 = on;
    pf::Time::SetTargetFrameRate(TargetFrameRate());
}

void GameSettings::ApplyVolume() const {
    pf::AudioSystem* audio = pf::AudioSystem::Current();
    // Without an audio system the volumes just stay in the fields until a later call.
    if (!audio) return;
    audio->SetMasterVolume(settingVolume);
    audio->SetGroupVolume(pf::AudioMixGroup::Music, settingMusicVolume);
    audio->SetGroupVolume(pf::AudioMixGroup::Effects, settingEffectsVolume);
    audio->SetGroupVolume(pf::AudioMixGroup::Voice, settingVoiceVolume);
}

// Empty because the values come from the settings store and not from scene data.
void GameSettings::DescribeFields(pf::FieldTable<GameSettings>&) {}

}  // namespace rv
