#pragma once
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "game/GameSetup.h"
#include "hud/UiController.h"
#include "hud/UiVitals.h"
#include "localization/GlobalStringDatabase.h"
#include "platform/app/EngineServices.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/time/Time.h"
#include "player/LeftJoystick.h"
#include "support/ScreenLayout.h"

namespace rv::test {

// Frames of 1/64 s: exact in binary, so counted-down times land exactly on 0.
inline constexpr double kFrame = 1.0 / 64.0;

inline std::shared_ptr<pf::Font> SafeFont() {
    static std::shared_ptr<pf::Font> font = pf::Font::FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return font;
}
inline std::shared_ptr<pf::Font> SceneFont() {
    static std::shared_ptr<pf::Font> font =
        pf::Font::FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf");
    return font;
}

// A HUD as the rig authors it, built in code: the string table, the audio controller with its
// UI channel, the three prompts, the tutorial line and panels, the control layer with the
// joystick, two more gameplay elements, the closet button and the vitals corner.
struct Hud {
    pf::Runtime rt;
    GlobalStringDatabase* strings = nullptr;
    AudioController* audio = nullptr;
    pf::AudioSource* uiChannel = nullptr;
    UiController* hud = nullptr;
    UiVitals* vitals = nullptr;
    LeftJoystick* joystick = nullptr;
    std::vector<pf::SceneObject*> elements;

    explicit Hud(bool warmUp = true) {
        // A frame first, so the HUD's own first frame measures real time (the very first frame
        // of a run has a delta of 0).
        if (warmUp) rt.Frame(kFrame);
        strings = &rt.world().CreateObject("Strings").AddComponent<GlobalStringDatabase>();
        strings->translationSafeFont = SafeFont();
        pf::SceneObject& audioRoot = rt.world().CreateObject("Audio");
        uiChannel = &rt.world().CreateObject("UI channel", &audioRoot).AddComponent<pf::AudioSource>();
        uiChannel->spatial = false;
        audio = &audioRoot.AddComponent<AudioController>();
        audio->channelUi = uiChannel;

        pf::SceneObject& root = rt.world().CreateObject("Hud");
        hud = &root.AddComponent<UiController>();
        hud->soundClick = std::make_shared<pf::AudioClip>("click", 1, 8000, std::vector<std::int16_t>(800, 100));
        hud->uiKeyPrompt = &Label(root, "Key prompt");
        hud->uiGenericPrompt = &Label(root, "Generic prompt");
        hud->uiInventoryPrompt = &Label(root, "Inventory prompt");
        hud->uiTutorialText = &Label(root, "Tutorial line");
        for (auto* panel : {&hud->uiTutorialSecurity, &hud->uiTutorialRuveva, &hud->uiTutorialStorageBox}) {
            *panel = &Child(root, "Tutorial panel");
            (*panel)->SetActive(false);
        }
        pf::SceneObject& controls = Child(root, "Controls");
        hud->uiControls = &controls;
        pf::SceneObject& pad = Child(controls, "Joystick");
        pad.AddComponent<pf::Image>();
        Child(pad, "Knob").AddComponent<pf::Image>();
        joystick = &pad.AddComponent<LeftJoystick>();
        hud->uiJoystickLeft = &pad;
        for (const char* name : {"Tablet button", "Vitals corner"}) {
            elements.push_back(&Child(root, name));
            hud->uiGameplayElements.emplace_back(elements.back());
        }
        hud->uiClosetLeaveButton = &Child(root, "Leave closet");
        hud->uiClosetLeaveButton->SetActive(false);

        pf::SceneObject& corner = *elements.back();
        vitals = &corner.AddComponent<UiVitals>();
        vitals->uiSanityUpdated = &Child(corner, "Sanity flash").AddComponent<pf::Image>();
        vitals->uiSanityUpdated->SetColor(pf::Color(0.5f, 1.0f, 0.5f, 0.0f));
        hud->uiVitals = vitals;
    }

    pf::SceneObject& Child(pf::SceneObject& parent, const char* name) { return rt.world().CreateObject(name, &parent); }
    pf::Text& Label(pf::SceneObject& parent, const char* name) {
        auto& text = Child(parent, name).AddComponent<pf::Text>();
        text.SetFont(SceneFont());
        text.SetText("authored");
        return text;
    }
    void Frames(int count) { rt.RunFrames(count, kFrame); }
    static bool Shown(const pf::Ref<pf::Text>& text) { return text && text->object().activeSelf(); }
    static bool Shown(const pf::Ref<pf::SceneObject>& object) { return object && object->activeSelf(); }
    int Clicks() const { return uiChannel->playingOneShots(); }
};

// The real HUD template, instanced headless with every engine service.
struct HudTemplate {
    pf::Runtime rt;
    pf::ScriptedInputSource* input = nullptr;
    UiController* hud = nullptr;

    HudTemplate() {
        pf::EngineServices::InstallHeadless(rt);
        GameSetup::RegisterGameComponents();  // the HUD holds the radio, the scrapbook and the tablet
        input = dynamic_cast<pf::ScriptedInputSource*>(&pf::Input::CurrentOrNull()->source());
        rt.world().CreateObject("Strings").AddComponent<GlobalStringDatabase>();
        rt.Frame(0.0);
        pf::LogCapture cap;
        pf::Ref<pf::SceneObject> root = pf::Instantiate("Hud", pf::Vec3(0.0f));
        for (const auto& line : cap.Lines()) ADD_FAILURE() << line.text;
        if (root) hud = root->GetComponent<UiController>();
    }
    // The HUD laid out on a touch screen of that size, three frames on.
    void OnTouchScreen(int width, int height) {
        testutil::SetScreenSize(width, height);
        pf::Input::SetMode(pf::InputMode::Touch);
        rt.RunFrames(3, 1.0 / 60);
    }
    // The centre of an element on the screen.
    pf::Vec2 CentreOf(const pf::SceneObject& o) const {
        std::array<pf::Vec3, 4> corners;
        o.GetComponent<pf::UiRect>()->GetWorldCorners(corners);
        return pf::Vec2((corners[0] + corners[2]) * 0.5f);
    }
    // A finger taps the screen on the next frame.
    void Tap(pf::Vec2 at) {
        pf::Input::SetMode(pf::InputMode::Touch);
        const std::string next = std::to_string(pf::Time::frameCount() + 1);
        input->AddScript(next + " touch tap 0 " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n");
    }
};

}  // namespace rv::test
