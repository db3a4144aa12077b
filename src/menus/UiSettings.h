#pragma once
#include "platform/data/FieldTable.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/time/Time.h"

namespace rv {

// The settings panel, in game the pause panel opened from the HUD. Opening it pauses the game
// and closing it resumes; its sliders and the saving of the settings come with the settings
// screen.
class UiSettings : public pf::Component {
public:
    bool settingsUp = false;
    pf::Ref<pf::SceneObject> uiSettingsPanel;

    void ToggleSettings() {
        settingsUp = !settingsUp;
        if (uiSettingsPanel) uiSettingsPanel->SetActive(settingsUp);
        pf::Time::SetTimeScale(settingsUp ? 0.0f : 1.0f);
    }

    static void DescribeFields(pf::FieldTable<UiSettings>& t) { t.Field("uiSettingsPanel", &UiSettings::uiSettingsPanel); }
};

}  // namespace rv
