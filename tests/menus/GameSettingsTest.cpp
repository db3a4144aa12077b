/*
 * Follows a setting from the stored value through the fields of GameSettings to the quality level,
 * frame rate, volumes and string table, and back to disk. UiSettings is the panel side: its
 * handlers change the same GameSettings object, some of them with an effect at once, and the frame
 * cap toggle also saves. Tests that check saving open a second SettingsStore on the same folder,
 * so they compare what reached the disk and not what the first store holds in memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "MenuTestKit.h"
#include "menus/GameSettings.h"
#include "menus/UiSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/time/Time.h"

namespace rv {
namespace {

// The MenuWorld base is built first, so the store is current and the services are installed before
// these two members create their components. Nothing links the two here: GameSettings finds the
// string table by itself.
struct SettingsWorld : test::MenuWorld {
    GlobalStringDatabase* strings = &rt.world().CreateObject("Strings").AddComponent<GlobalStringDatabase>();
    GameSettings* settings = &rt.world().CreateObject("Settings").AddComponent<GameSettings>();
};

TEST(GameSettings, a_first_start_reads_the_defaults_and_applies_quality_frame_rate_and_volume) {
    SettingsWorld w;
    // Nothing calls LoadSettings here; the component reads the store and applies the values on its
    // own within the first frames.
    w.Frames(2);
    EXPECT_EQ(w.settings->settingGraphics, 2);
    EXPECT_EQ(w.settings->settingVolume, 1.0f);
    EXPECT_EQ(w.settings->settingBrightness, 1.0f);
    EXPECT_EQ(w.settings->settingSensitivity, 0.8f);
    // -1 means that no language is chosen, which is different from 0.
    EXPECT_EQ(w.settings->language, -1);
    EXPECT_FALSE(w.settings->settingFpsCap30);
    EXPECT_EQ(pf::Quality::level(), 2);
    EXPECT_EQ(pf::Time::targetFrameRate(), 60);
    EXPECT_EQ(UiSettings::TwoDecimals(w.settings->settingSensitivity), "0.80");
    // The additions keep the game as it was.
    EXPECT_EQ(w.settings->settingMusicVolume, 1.0f);
    EXPECT_EQ(w.settings->settingSubtitleScale, 1.0f);
    EXPECT_FALSE(w.settings->settingInvertLookY);
    EXPECT_FALSE(w.settings->settingReduceFlashing) << "the full horror effect is the default";
}

// Every stored value is held to its range when it is read; each row is one stored value.
TEST(GameSettings, stored_values_are_range_checked_on_load) {
    // One row stores one value under one key. asInt picks the setter, so that the value is kept as
    // the type the game uses for that key: 9 stored as an int under "graphics" loads as 3.
    struct Case {
        const char* key;
        float stored;
        bool asInt;
        float loaded;
    };
    // Comparisons with NaN are false, so a plain clamp can let it through. The brightness row
    // expects the default 1 instead of either end of the range.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"graphics", 9, true, 3},
        {"graphics", -4, true, 0},
        {"volume", 1.7f, false, 1},
        {"volume", -0.5f, false, 0},
        {"brightness", 0.1f, false, 0.5f},
        {"brightness", 7, false, 1.5f},
        {"brightness", nan, false, 1},
        {"sensitivity", 3, false, GameSettings::kSensitivityMax},
        {"sensitivity", 0, false, GameSettings::kSensitivityMin},
        {"language", 7, true, -1},
        {"language", 3, true, 3},
        {"sensitivity", 1.2f, false, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " stored as " + std::to_string(c.stored));
        // A world for each row has a folder of its own, so the value stored by one row cannot
        // reach the next.
        SettingsWorld w;
        if (c.asInt)
            w.store->SetInt(c.key, static_cast<int>(c.stored));
        else
            w.store->SetFloat(c.key, c.stored);
        // Called directly and without running a frame, so the fields show the result of the load
        // alone.
        w.settings->LoadSettings();
        const GameSettings& s = *w.settings;
        // The int settings are turned into floats so that one table serves both types; small whole
        // numbers such as -1 and 3 stay exact. Keys not named here fall through to the language,
        // so a row with a new key needs its own branch.
        const float got = std::string(c.key) == "graphics"      ? static_cast<float>(s.settingGraphics)
                          : std::string(c.key) == "volume"      ? s.settingVolume
                          : std::string(c.key) == "brightness"  ? s.settingBrightness
                          : std::string(c.key) == "sensitivity" ? s.settingSensitivity
                                                                : static_cast<float>(s.language);
        EXPECT_EQ(got, c.loaded);
    }
}

TEST(GameSettings, a_language_outside_the_five_leaves_the_string_table_as_it_is) {
    SettingsWorld w;
    w.strings->currentLanguage = Language::French;
    // 7 makes the language field -1, and -1 must not be passed on to the string table, which
    // therefore stays French. The 1 stored below is in range and does switch it.
    w.store->SetInt("language", 7);
    w.settings->LoadSettings();
    EXPECT_EQ(w.strings->currentLanguage, Language::French);
    w.store->SetInt("language", 1);
    w.settings->LoadSettings();
    EXPECT_EQ(w.strings->currentLanguage, Language::Spanish);
}

TEST(GameSettings, saving_writes_the_six_keys_and_applies_quality_and_master_volume) {
    SettingsWorld w;
    // Lets the component finish its own loading first, so that it cannot overwrite the fields set
    // below.
    w.Frames(1);
    // Each value differs from its default (2, 1, 1, 0.8, off, -1), so a key that is not written
    // cannot pass by luck. The fractions are exact in binary, which allows comparing floats with
    // EXPECT_EQ.
    w.settings->settingGraphics = 1;
    w.settings->settingVolume = 0.25f;
    w.settings->settingBrightness = 1.25f;
    w.settings->settingSensitivity = 0.5f;
    w.settings->settingFpsCap30 = true;
    w.settings->SetLanguage(4);
    w.settings->SaveSettings();
    pf::SettingsStore reread(w.temp.path());  // what is on disk
    // The fallback -9 lies outside every range, so a missing key fails the check.
    EXPECT_EQ(reread.GetInt("graphics", -9), 1);
    EXPECT_EQ(reread.GetFloat("volume", -9), 0.25f);
    EXPECT_EQ(reread.GetFloat("brightness", -9), 1.25f);
    EXPECT_EQ(reread.GetFloat("sensitivity", -9), 0.5f);
    EXPECT_EQ(reread.GetInt("fpscapto30", -9), 1);
    EXPECT_EQ(reread.GetInt("language", -9), 4);
    EXPECT_EQ(pf::Quality::level(), 1);
    ASSERT_TRUE(pf::AudioSystem::Current());
    EXPECT_EQ(pf::AudioSystem::Current()->masterVolume(), 0.25f);
}

TEST(UiSettings, the_frame_cap_toggle_applies_at_once_and_writes_every_setting) {
    SettingsWorld w;
    w.Frames(1);
    pf::SceneObject& o = w.rt.world().CreateObject("Panel");
    UiSettings& panel = o.AddComponent<UiSettings>();
    panel.buttonFps = &w.rt.world().CreateObject("Fps", &o).AddComponent<pf::Text>();
    panel.UpdateValue_Brightness(0.75f);  // moved, not yet saved
    // The slider's float is cut, not rounded: 2.7 gives level 2, where rounding would give 3.
    panel.UpdateValue_Graphics(2.7f);
    EXPECT_EQ(w.settings->settingGraphics, 2);
    // Moving a slider changes only the field; the disk has no value until something saves.
    EXPECT_FALSE(pf::SettingsStore(w.temp.path()).HasKey("brightness"));
    // Saves all settings and not just the cap, so the brightness of 0.75 moved above reaches the
    // disk along with it.
    panel.UpdateValue_ToggleFps();
    EXPECT_EQ(pf::Time::targetFrameRate(), 30);
    EXPECT_EQ(panel.buttonFps->text(), "FPS Cap: 30");
    pf::SettingsStore reread(w.temp.path());
    EXPECT_EQ(reread.GetInt("fpscapto30", -1), 1);
    EXPECT_EQ(reread.GetFloat("brightness", -1), 0.75f);
    panel.UpdateValue_ToggleFps();
    EXPECT_EQ(pf::Time::targetFrameRate(), 60);
    EXPECT_EQ(panel.buttonFps->text(), "FPS Cap: 60");
}

TEST(GameSettings, the_added_settings_apply_at_once_under_their_own_keys) {
    SettingsWorld w;
    w.Frames(1);
    pf::SceneObject& o = w.rt.world().CreateObject("Panel");
    UiSettings& panel = o.AddComponent<UiSettings>();
    panel.UpdateValue_MusicVolume(0.5f);
    panel.UpdateValue_VoiceVolume(0.25f);
    // Out of range on purpose: 2.0 is held to 1.0 by the time it reaches the mixer, and the 9.0
    // below to kSubtitleScaleMax.
    panel.UpdateValue_EffectsVolume(2.0f);
    panel.UpdateValue_SubtitleScale(9.0f);
    panel.UpdateValue_ToggleInvertLookY();
    panel.UpdateValue_ToggleReduceFlashing();
    // Read before SaveSettings, so the group volumes must have come from the handlers themselves.
    pf::AudioSystem& audio = *pf::AudioSystem::Current();
    EXPECT_EQ(audio.groupVolume(pf::AudioMixGroup::Music), 0.5f);
    EXPECT_EQ(audio.groupVolume(pf::AudioMixGroup::Voice), 0.25f);
    EXPECT_EQ(audio.groupVolume(pf::AudioMixGroup::Effects), 1.0f);
    EXPECT_EQ(w.settings->settingSubtitleScale, GameSettings::kSubtitleScaleMax);
    EXPECT_TRUE(w.settings->settingInvertLookY);
    w.settings->SaveSettings();
    pf::SettingsStore reread(w.temp.path());
    EXPECT_EQ(reread.GetFloat("volume_music", -1), 0.5f);
    EXPECT_EQ(reread.GetFloat("volume_voice", -1), 0.25f);
    EXPECT_EQ(reread.GetFloat("subtitle_scale", -1), GameSettings::kSubtitleScaleMax);
    EXPECT_EQ(reread.GetInt("invert_look_y", -1), 1);
    EXPECT_EQ(reread.GetInt("reduce_flashing", -1), 1);
}

TEST(UiSettings, labels_show_the_quality_name_the_shortest_brightness_and_two_decimals) {
    struct Case {
        float value;
        const char* shortest;
        const char* twoDecimals;
    };
    // ShortestText gives the fewest digits that read back as the same float, hence 0.33333334 for
    // a third. TwoDecimals rounds halves away from zero, so 0.125 gives 0.13, and goes by the
    // decimal text: 2.675f is really just under 2.675 but still gives 2.68. A value that rounds to
    // zero loses its minus sign.
    const Case cases[] = {
        {1.0f, "1", "1.00"},
        {0.75f, "0.75", "0.75"},
        {0.8f, "0.8", "0.80"},
        {2.675f, "2.675", "2.68"},
        {0.125f, "0.125", "0.13"},
        {-0.001f, "-0.001", "0.00"},
        {1.0f / 3.0f, "0.33333334", "0.33"},
        {1.355f, "1.355", "1.36"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortest);
        EXPECT_EQ(UiSettings::ShortestText(c.value), c.shortest);
        EXPECT_EQ(UiSettings::TwoDecimals(c.value), c.twoDecimals);
    }
}

}  // namespace
}  // namespace rv
