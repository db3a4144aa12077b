#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAction.h"

namespace rv {

// The settings panel: on the title screen, and in game the pause panel opened from the HUD (with
// a button back to the title screen). Its sliders set the settings at once; the in-game panel
// pauses the game while it is open and gives back, on closing, the pause and look lock that were
// in force before it opened.
class UiSettings : public pf::Component {
public:
    bool settingsUp = false;
    pf::Ref<pf::SceneObject> uiSettingsPanel;
    pf::Ref<pf::Slider> sliderGraphics;
    pf::Ref<pf::Slider> sliderVolume;
    pf::Ref<pf::Slider> sliderBrightness;
    pf::Ref<pf::Slider> sliderSensitivity;
    pf::Ref<pf::Text> sliderValueGraphics;
    pf::Ref<pf::Text> sliderValueBrightness;
    pf::Ref<pf::Text> sliderValueSensitivity;
    pf::Ref<pf::Text> buttonFps;
    // Beyond the six: per-channel volumes, subtitle size and the look's Y axis.
    pf::Ref<pf::Slider> sliderMusicVolume;
    pf::Ref<pf::Slider> sliderEffectsVolume;
    pf::Ref<pf::Slider> sliderVoiceVolume;
    pf::Ref<pf::Slider> sliderSubtitleScale;
    pf::Ref<pf::Text> buttonInvertLookY;
    pf::Ref<pf::Text> buttonReduceFlashing;

    static constexpr const char* kQualityNames[] = {"Low", "Medium", "High", "ULTRA"};
    static constexpr int kOnText = 15, kOffText = 16;  // rows of the second string table

    // In game: opens or closes the pause panel (through UiController.ToggleSettings).
    void ToggleSettings();
    void SetSliders();
    // All sliders, volume included.
    void LoadValues();
    void UpdateSettingsText();
    void UpdateValue_Graphics(float value);
    void UpdateValue_Volume(float value);
    void UpdateValue_Brightness(float value);
    void UpdateValue_Sensitivity(float value);
    void UpdateValue_ToggleFps();
    void UpdateValue_MusicVolume(float value);
    void UpdateValue_EffectsVolume(float value);
    void UpdateValue_VoiceVolume(float value);
    void UpdateValue_SubtitleScale(float value);
    void UpdateValue_ToggleInvertLookY();
    // Caps the horror and dream flashes of the view for players sensitive to flicker.
    void UpdateValue_ToggleReduceFlashing();
    // The in-game panel's main-menu button: saves the settings, then the loader to the title.
    void GotoMainMenu();

    // Shortest text that reads back as the same float ("1", "0.75").
    static std::string ShortestText(float value);
    // Two decimals, halves away from zero ("0.80").
    static std::string TwoDecimals(float value);

    static void DescribeFields(pf::FieldTable<UiSettings>& t);
    static void DescribeActions(pf::ActionTable<UiSettings>& t);

protected:
    void OnFirstTick() override;
    void OnFrameTick() override;

private:
    // What the panel found when it opened, given back when it closes.
    struct Before {
        float timeScale = 1.0f;
        bool lookLocked = false;
        bool controlsShown = true;
    };

    void Open();
    void Close();
    void ShowFpsLabel();
    bool IsHudPanel() const;

    Before before_;
};

}  // namespace rv
