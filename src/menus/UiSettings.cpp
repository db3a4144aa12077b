/*
 * Connects the settings panel's sliders and buttons to GameSettings, and pauses the game while the
 * panel is up. ToggleSettings flips settingsUp and calls Open or Close: Open records the time
 * scale, the HUD controls and the look lock in before_ and then overrides them, and Close puts
 * them back and saves. The UpdateValue methods write changes to GameSettings straight away, while
 * most of them leave saving to Close or GotoMainMenu. The two text helpers at the end format the
 * numbers shown beside the sliders.
 */
#include "menus/UiSettings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/SceneIndex.h"
#include "hud/UiController.h"
#include "localization/GlobalStringDatabase.h"
#include "menus/GameSettings.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/object/SceneManager.h"
#include "platform/time/Time.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"

namespace rv {
namespace {

// Null when there is no player, so callers have to check the result.
PlayerLook* Look() {
    PlayerController* hub = PlayerController::main.get();
    return hub ? hub->playerLookComponent.get() : nullptr;
}

// Sets the slider without raising its change event, so filling the panel does not call back into
// the UpdateValue methods.
void SetSlider(const pf::Ref<pf::Slider>& slider, float value) {
    if (slider) slider->SetValueWithoutNotify(value);
}

}  // namespace

void UiSettings::OnFirstTick() {
    ShowFpsLabel();
    LoadValues();
    UpdateSettingsText();
}

// Tells the panel owned by the in-game HUD from any other instance; OnFrameTick reacts to Escape
// and lost focus only for that one.
bool UiSettings::IsHudPanel() const { return UiController::ui && UiController::ui->uiSettings.get() == this; }

void UiSettings::OnFrameTick() {
    if (!IsHudPanel()) return;
    // Escape (Back on a phone) pauses the game, and resumes it again; leaving the window or the
    // app pauses it, as the pause button does.
    const bool leftTheGame = pf::Input::focusLost() && !settingsUp;
    // Lost focus counts only while the panel is down, since a toggle with it up would resume the
    // game. Both cases share one condition, so Escape and lost focus in the same frame toggle
    // once.
    if (pf::Input::GetKeyDown(pf::KeyCode::Escape) || leftTheGame) UiController::ui->ToggleSettings();
}

void UiSettings::ToggleSettings() {
    if (UiController::ui) UiController::ui->ClickSound();
    settingsUp = !settingsUp;
    if (settingsUp)
        Open();
    else
        Close();
    // Runs after Open, which has just reloaded the settings, so the sliders and texts show the
    // loaded values.
    SetSliders();
    UpdateSettingsText();
}

void UiSettings::Open() {
    if (uiSettingsPanel) uiSettingsPanel->SetActive(true);
    UiController* ui = UiController::ui.get();
    // The inventory and the tablet close first: closing them brings the HUD's buttons back,
    // which must stay out of reach under the panel.
    if (ui && ui->inventoryUp) ui->ToggleInventory(false);
    if (ui && ui->securityUp) ui->ToggleSecurity();
    // Recorded after the inventory and tablet have closed and before anything below changes it.
    // Taken earlier, it could hold the state those panels had set, and Close would bring that
    // back.
    before_.timeScale = pf::Time::timeScale();
    before_.controlsShown = ui && ui->uiControls && ui->uiControls->activeSelf();
    if (ui && ui->uiControls) ui->uiControls->SetActive(false);
    PlayerLook* look = Look();
    // Remembers a lock that was already in place, so that Close does not free a player whom
    // something else had locked.
    before_.lookLocked = look && look->lookLocked;
    if (look) look->LockPlayer();
    if (GameSettings::main) GameSettings::main->LoadSettings();
    // Zero stops scaled game time; Close restores the recorded scale rather than assuming 1.
    pf::Time::SetTimeScale(0.0f);
}

// Relies on before_ as filled by the last Open, so it must follow one; ToggleSettings keeps the
// two in turn.
void UiSettings::Close() {
    if (uiSettingsPanel) uiSettingsPanel->SetActive(false);
    UiController* ui = UiController::ui.get();
    if (ui && ui->uiControls) ui->uiControls->SetActive(before_.controlsShown);
    // Frees the look only if it was free when the panel opened.
    if (PlayerLook* look = Look(); look && !before_.lookLocked) look->FreePlayer();
    if (GameSettings::main) GameSettings::main->SaveSettings();
    pf::Time::SetTimeScale(before_.timeScale);
}

void UiSettings::SetSliders() {
    const GameSettings* s = GameSettings::main.get();
    if (!s) return;
    SetSlider(sliderGraphics, static_cast<float>(s->settingGraphics));
    SetSlider(sliderBrightness, s->settingBrightness);
    SetSlider(sliderSensitivity, s->settingSensitivity);
    SetSlider(sliderMusicVolume, s->settingMusicVolume);
    SetSlider(sliderEffectsVolume, s->settingEffectsVolume);
    SetSlider(sliderVoiceVolume, s->settingVoiceVolume);
    SetSlider(sliderSubtitleScale, s->settingSubtitleScale);
}

// Adds the overall volume slider, which SetSliders leaves alone.
void UiSettings::LoadValues() {
    SetSliders();
    if (GameSettings::main) SetSlider(sliderVolume, GameSettings::main->settingVolume);
}

void UiSettings::UpdateSettingsText() {
    const GameSettings* s = GameSettings::main.get();
    if (!s) return;
    // The range check guards the lookup in kQualityNames; for a value outside 0 to 3 the label
    // keeps its old text.
    if (sliderValueGraphics && s->settingGraphics >= 0 && s->settingGraphics <= 3)
        sliderValueGraphics->SetText(kQualityNames[s->settingGraphics]);
    if (sliderValueBrightness) sliderValueBrightness->SetText(ShortestText(s->settingBrightness));
    if (sliderValueSensitivity) sliderValueSensitivity->SetText(TwoDecimals(s->settingSensitivity));
    if (buttonInvertLookY && GlobalStringDatabase::main)
        GlobalStringDatabase::main->SetExtraTextOnUi(*buttonInvertLookY, s->settingInvertLookY ? kOnText : kOffText);
    if (buttonReduceFlashing && GlobalStringDatabase::main)
        GlobalStringDatabase::main->SetExtraTextOnUi(*buttonReduceFlashing,
                                                     s->settingReduceFlashing ? kOnText : kOffText);
}

void UiSettings::UpdateValue_Graphics(float value) {
    if (GameSettings::main) GameSettings::main->SetGraphics(static_cast<int>(value));  // truncated toward zero
    UpdateSettingsText();
}

void UiSettings::UpdateValue_Volume(float value) {
    if (GameSettings::main) GameSettings::main->SetVolume(value);
    UpdateSettingsText();
}

void UiSettings::UpdateValue_Brightness(float value) {
    if (GameSettings::main) GameSettings::main->SetBrightness(value);
    UpdateSettingsText();
}

void UiSettings::UpdateValue_Sensitivity(float value) {
    if (GameSettings::main) GameSettings::main->SetSensitivity(value);
    UpdateSettingsText();
}

// Saves at once, unlike the other changes, and refreshes its own label because UpdateSettingsText
// does not cover it.
void UiSettings::UpdateValue_ToggleFps() {
    GameSettings* s = GameSettings::main.get();
    if (!s) return;
    s->SetFpsCap30(!s->settingFpsCap30);
    ShowFpsLabel();
    s->SaveSettings();
}

// The three channel volumes are limited to 0 to 1 and stored directly, so ApplyVolume has to
// follow for the change to be heard.
void UiSettings::UpdateValue_MusicVolume(float value) {
    if (!GameSettings::main) return;
    GameSettings::main->settingMusicVolume = pf::Mathf::Clamp01(value);
    GameSettings::main->ApplyVolume();
}

void UiSettings::UpdateValue_EffectsVolume(float value) {
    if (!GameSettings::main) return;
    GameSettings::main->settingEffectsVolume = pf::Mathf::Clamp01(value);
    GameSettings::main->ApplyVolume();
}

void UiSettings::UpdateValue_VoiceVolume(float value) {
    if (!GameSettings::main) return;
    GameSettings::main->settingVoiceVolume = pf::Mathf::Clamp01(value);
    GameSettings::main->ApplyVolume();
}

void UiSettings::UpdateValue_SubtitleScale(float value) {
    if (!GameSettings::main) return;
    GameSettings::main->settingSubtitleScale = value;
    // The raw slider value is stored first and then brought into range by GameSettings' own
    // limits.
    GameSettings::main->ClampAll();
}

void UiSettings::UpdateValue_ToggleInvertLookY() {
    if (!GameSettings::main) return;
    GameSettings::main->settingInvertLookY = !GameSettings::main->settingInvertLookY;
    UpdateSettingsText();
}

void UiSettings::UpdateValue_ToggleReduceFlashing() {
    if (!GameSettings::main) return;
    GameSettings::main->settingReduceFlashing = !GameSettings::main->settingReduceFlashing;
    UpdateSettingsText();
}

// Leaves without going through Close, so it has to save the settings itself before the scene
// changes.
void UiSettings::GotoMainMenu() {
    if (GameSettings::main) GameSettings::main->SaveSettings();
    pf::SceneManager::Load(SceneIndex::BackToTitle);
}

// A missing GameSettings reads as no 30 cap and shows 60.
void UiSettings::ShowFpsLabel() {
    const bool cap = GameSettings::main && GameSettings::main->settingFpsCap30;
    if (buttonFps) buttonFps->SetText(cap ? "FPS Cap: 30" : "FPS Cap: 60");
}

// Finds the fewest significant digits that read back as the same float. For 0.75, one digit gives
// "0.8", which differs, and two give "0.75", which matches.
std::string UiSettings::ShortestText(float value) {
    char buffer[32];
    // Nine significant digits are enough to tell any two floats apart, so the loop finds a match
    // by then. NaN equals nothing, so it runs to the end and leaves the last text printed.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

std::string UiSettings::TwoDecimals(float value) {
    // Infinity and NaN have no exponent to parse below, and very large values need no decimal
    // rounding, so printf formats them directly.
    if (!std::isfinite(value) || std::fabs(value) >= 1e9f) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
        return buffer;
    }
    // The value as seven significant digits D x 10^(e-6), then rounded to hundredths in decimal,
    // halves away from zero, so 2.675 reads 2.68 although its float lies just below.
    char sci[32];
    // 2.675 prints as "2.675000e+00", which gives digits 2675000 and exponent 0.
    std::snprintf(sci, sizeof sci, "%.6e", static_cast<double>(std::fabs(value)));
    long long digits = 0;
    for (const char* p = sci; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits = digits * 10 + (*p - '0');
    const int exponent = std::atoi(std::strchr(sci, 'e') + 1);
    long long hundredths = 0;
    // Hundredths are D x 10^(e-4), so a shift of zero or more only appends zeros. Values stay
    // below 1e9, which keeps the result far inside 64 bits.
    if (const int shift = exponent - 4; shift >= 0) {
        hundredths = digits;
        for (int i = 0; i < shift; ++i) hundredths *= 10;
    } else if (-shift <= 18) {
        // At most 10^18, which still fits in a long long; for smaller values the branch is skipped
        // and hundredths stays 0.
        long long unit = 1;
        for (int i = 0; i < -shift; ++i) unit *= 10;
        // For 2.675 the unit is 10000: the quotient is 267 and the remainder 5000, exactly half,
        // so it rounds up to 268.
        hundredths = digits / unit + ((digits % unit) * 2 >= unit ? 1 : 0);
    }
    const bool negative = value < 0.0f && hundredths != 0;  // a negative that rounds to zero loses its sign
    char buffer[48];
    // 268 splits into 2 and 68; the second part is padded to two digits, so 5 hundredths read
    // "0.05".
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", negative ? "-" : "", hundredths / 100, hundredths % 100);
    return buffer;
}

void UiSettings::DescribeFields(pf::FieldTable<UiSettings>& t) {
    t.Field("uiSettingsPanel", &UiSettings::uiSettingsPanel);
    t.Field("sliderGraphics", &UiSettings::sliderGraphics);
    t.Field("sliderVolume", &UiSettings::sliderVolume);
    t.Field("sliderBrightness", &UiSettings::sliderBrightness);
    t.Field("sliderSensitivity", &UiSettings::sliderSensitivity);
    t.Field("sliderValueGraphics", &UiSettings::sliderValueGraphics);
    t.Field("sliderValueBrightness", &UiSettings::sliderValueBrightness);
    t.Field("sliderValueSensitivity", &UiSettings::sliderValueSensitivity);
    t.Field("buttonFps", &UiSettings::buttonFps);
    t.Field("sliderMusicVolume", &UiSettings::sliderMusicVolume);
    t.Field("sliderEffectsVolume", &UiSettings::sliderEffectsVolume);
    t.Field("sliderVoiceVolume", &UiSettings::sliderVoiceVolume);
    t.Field("sliderSubtitleScale", &UiSettings::sliderSubtitleScale);
    t.Field("buttonInvertLookY", &UiSettings::buttonInvertLookY);
    t.Field("buttonReduceFlashing", &UiSettings::buttonReduceFlashing);
}

// These strings are the names the methods are registered under, so a renamed method can keep its
// string and callers by name still find it.
void UiSettings::DescribeActions(pf::ActionTable<UiSettings>& t) {
    t.Action("UpdateValue_Graphics", &UiSettings::UpdateValue_Graphics);
    t.Action("UpdateValue_Volume", &UiSettings::UpdateValue_Volume);
    t.Action("UpdateValue_Brightness", &UiSettings::UpdateValue_Brightness);
    t.Action("UpdateValue_Sensitivity", &UiSettings::UpdateValue_Sensitivity);
    t.Action("UpdateValue_ToggleFps", &UiSettings::UpdateValue_ToggleFps);
    t.Action("UpdateValue_MusicVolume", &UiSettings::UpdateValue_MusicVolume);
    t.Action("UpdateValue_EffectsVolume", &UiSettings::UpdateValue_EffectsVolume);
    t.Action("UpdateValue_VoiceVolume", &UiSettings::UpdateValue_VoiceVolume);
    t.Action("UpdateValue_SubtitleScale", &UiSettings::UpdateValue_SubtitleScale);
    t.Action("UpdateValue_ToggleInvertLookY", &UiSettings::UpdateValue_ToggleInvertLookY);
    t.Action("UpdateValue_ToggleReduceFlashing", &UiSettings::UpdateValue_ToggleReduceFlashing);
    t.Action("GotoMainMenu", &UiSettings::GotoMainMenu);
    t.Action("ToggleSettings", &UiSettings::ToggleSettings);
}

}  // namespace rv
