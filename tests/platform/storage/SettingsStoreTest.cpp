#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/FaultyFileSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"

namespace {

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(SettingsStore, gives_defaults_until_set_and_keeps_values_across_a_save) {
    testutil::TempFolder tmp;
    {
        pf::SettingsStore s(tmp / "cfg");
        EXPECT_EQ(s.GetInt("graphics"), 0);
        EXPECT_EQ(s.GetInt("graphics", 2), 2);
        EXPECT_EQ(s.GetFloat("volume", 0.5f), 0.5f);
        EXPECT_FALSE(s.HasKey("graphics"));

        s.SetInt("graphics", 3);
        s.SetInt("language", -7);
        s.SetInt("big", std::numeric_limits<int>::min());
        s.SetFloat("volume", 0.1f);
        s.SetFloat("sensitivity", 1e-40f);  // a subnormal survives the text form
        s.SetFloat("brightness", -0.0f);
        EXPECT_EQ(s.GetFloat("graphics", 9.0f), 9.0f) << "an int key read as float gives the default";
        EXPECT_EQ(s.GetInt("volume", 4), 4);
        ASSERT_TRUE(s.Save());
    }
    pf::LogCapture cap;
    pf::SettingsStore s(tmp / "cfg");
    EXPECT_TRUE(cap.Lines().empty());
    EXPECT_EQ(s.GetInt("graphics"), 3);
    EXPECT_EQ(s.GetInt("language"), -7);
    EXPECT_EQ(s.GetInt("big"), std::numeric_limits<int>::min());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s.GetFloat("volume")), std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(s.GetFloat("sensitivity"), 1e-40f);
    EXPECT_TRUE(std::signbit(s.GetFloat("brightness")));

    s.DeleteKey("graphics");
    EXPECT_FALSE(s.HasKey("graphics"));
    s.SetFloat("graphics", 2.5f);  // a key can change kind
    EXPECT_EQ(s.GetFloat("graphics"), 2.5f);
    EXPECT_EQ(s.GetInt("graphics", -1), -1);
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("language"));
}

TEST(SettingsStore, a_damaged_file_gives_defaults_with_one_error_and_is_replaced_at_the_next_save) {
    const std::string valid = "# Ruveva settings\nint graphics 2\n";
    const std::vector<std::string> damagedFiles = {
         std::string("garbage"), std::string("\x00\x01\x02", 3), std::string(""),
          "# Ruveva settings\nint graphics 2",  // cut inside the last line
          "# Ruveva settings\nint graphics two\n", "# Ruveva settings\nfloat volume 0.5x\n",
          "# Ruveva settings\nint graphics 99999999999\n", "# Ruveva settings\nint graphics\n",
          "# Ruveva settings\nint graphics 1\nint graphics 2\n",
          "# Ruveva settings\nbool graphics 1\n", "# Ruveva settings\nint gra/phics 1\n",
          "# Ruveva settings\nint graphics 1 2\n", "int graphics 2\n" + valid};
    for (const std::string& damaged : damagedFiles) {
        SCOPED_TRACE(damaged);
        testutil::TempFolder tmp;
        WriteText(tmp / "settings", damaged);
        pf::LogCapture cap;
        pf::SettingsStore s(tmp.path());
        EXPECT_EQ(cap.Lines().size(), 1u);
        EXPECT_TRUE(cap.ContainsError("is damaged"));
        EXPECT_FALSE(s.HasKey("graphics"));
        EXPECT_EQ(s.GetInt("graphics", 5), 5);

        s.SetInt("volume", 1);
        ASSERT_TRUE(s.Save());
        cap.Clear();
        pf::SettingsStore reloaded(tmp.path());
        EXPECT_TRUE(cap.Lines().empty());
        EXPECT_EQ(reloaded.GetInt("volume"), 1);
    }
}

TEST(SettingsStore, refuses_bad_keys_and_keeps_the_old_file_when_a_save_fails) {
    testutil::TempFolder tmp;
    testutil::FaultyFileSystem fs;
    pf::SettingsStore s(tmp.path(), fs);
    s.SetInt("graphics", 1);
    ASSERT_TRUE(s.Save());

    pf::LogCapture cap;
    s.SetInt("bad key", 3);
    s.SetFloat("", 1.0f);
    EXPECT_EQ(cap.Count("is not a valid key"), 2);
    EXPECT_FALSE(s.HasKey("bad key"));

    s.SetInt("graphics", 2);
    fs.failAt = testutil::FaultyFileSystem::Step::Flush;
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(cap.ContainsError("Could not save the settings"));
    EXPECT_EQ(pf::SettingsStore(tmp.path()).GetInt("graphics"), 1);
}

TEST(SettingsStore, current_follows_set_current) {
    testutil::TempFolder tmp;
    pf::SettingsStore mine(tmp.path());
    pf::SettingsStore* before = pf::SettingsStore::SetCurrent(&mine);
    EXPECT_EQ(&pf::SettingsStore::Current(), &mine);
    EXPECT_EQ(mine.filePath(), tmp / "settings");
    pf::SettingsStore::SetCurrent(before);
}

}  // namespace
