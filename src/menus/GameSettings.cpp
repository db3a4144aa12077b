#include "menus/GameSettings.h"

#include "core/Singleton.h"
#include "localization/GlobalStringDatabase.h"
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
}  // namespace

void GameSettings::OnCreate() {
    if (!ClaimSingleton(main, this)) {
        world().Destroy(object());
        return;
    }
    world().KeepAcrossLoads(object());
}

void GameSettings::OnFirstTick() {
    if (main.get() != this) return;
    LoadSettings();
    pf::Time::SetTargetFrameRate(TargetFrameRate());
}

void GameSettings::LoadSettings() {
    pf::SettingsStore& store = pf::SettingsStore::Current();
    settingGraphics = store.GetInt(kGraphics, 2);
    settingVolume = store.GetFloat(kVolume, 1.0f);
    settingBrightness = store.GetFloat(kBrightness, 1.0f);
    settingSensitivity = store.GetFloat(kSensitivity, 0.8f);
    language = store.GetInt(kLanguage, -1);
    settingFpsCap30 = store.GetInt(kFpsCap, 0) == 1;
    UpdateLanguage();
    pf::Quality::SetLevel(settingGraphics);
}

void GameSettings::UpdateLanguage() {
    if (language < 0 || language > 4 || !GlobalStringDatabase::main) return;
    GlobalStringDatabase::main->currentLanguage = static_cast<Language>(language);
}

void GameSettings::SaveSettings() {
    pf::SettingsStore& store = pf::SettingsStore::Current();
    store.SetInt(kGraphics, settingGraphics);
    store.SetFloat(kVolume, settingVolume);
    store.SetFloat(kBrightness, settingBrightness);
    store.SetFloat(kSensitivity, settingSensitivity);
    store.SetInt(kLanguage, language);
    store.SetInt(kFpsCap, settingFpsCap30 ? 1 : 0);
    store.Save();
    pf::Quality::SetLevel(settingGraphics);
}

void GameSettings::SetLanguage(int setTo) {
    language = setTo;
    pf::SettingsStore& store = pf::SettingsStore::Current();
    store.SetInt(kLanguage, language);
    store.Save();
}

void GameSettings::DescribeFields(pf::FieldTable<GameSettings>&) {}

}  // namespace rv
