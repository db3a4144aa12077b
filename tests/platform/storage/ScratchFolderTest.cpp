/*
 * Checks that two ScratchFolders with the same prefix get separate, empty folders, and that
 * leaving the scope deletes a nested file along with its folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/storage/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(ScratchFolder, each_is_a_fresh_empty_folder_removed_with_what_was_written_into_it) {
    std::string kept;
    {
        pf::ScratchFolder a("ruveva-scratch-test-"), b("ruveva-scratch-test-");
        ASSERT_FALSE(a.path().empty());
        EXPECT_NE(a.path(), b.path());
        EXPECT_TRUE(fs::is_directory(a.path()));
        EXPECT_TRUE(fs::is_empty(a.path()));
        EXPECT_EQ(fs::path(a.path()).filename().string().rfind("ruveva-scratch-test-", 0), 0u);
        fs::create_directories(fs::path(a.path()) / "data");
        std::ofstream(fs::path(a.path()) / "data" / "gamesave.dat") << "saved";
        // The path is copied out because a is gone by the time it is checked.
        kept = a.path();
    }
    EXPECT_FALSE(fs::exists(kept));
}

}  // namespace
