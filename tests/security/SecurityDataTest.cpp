#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/render/RenderSettings.h"
#include "security/SecurityWorld.h"

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int SceneIndex(const std::filesystem::path& file) { return std::stoi(file.filename().string()); }

bool Under(const pf::SceneObject* object, const pf::SceneObject* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

// Leaving the tablet always switches the fog on, so a level with cameras that had no fog would
// gain it the first time the tablet is lowered: every such level is authored with fog.
TEST(SecurityData, every_level_with_cameras_has_fog_and_cameras_that_can_be_viewed) {
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(RUVEVA_SOURCE_DIR "/assets/scenes")) {
        if (entry.path().extension() != ".json" ||
            ReadText(entry.path()).find("\"SecurityController\"") == std::string::npos)
            continue;
        testutil::SecurityWorld w(SceneIndex(entry.path()));
        ASSERT_TRUE(w.loaded) << entry.path();
        if (!rv::SecurityController::main || !w.security().HasCameras()) continue;
        ++levels;
        EXPECT_TRUE(pf::RenderSettings::fog) << entry.path() << " has security cameras but no fog";
        for (int i = 0; i < w.security().cameraCount(); ++i) {
            rv::SecurityCamera* camera = w.security().CameraAt(i);
            ASSERT_NE(camera, nullptr) << entry.path() << " camera " << i;
            ASSERT_TRUE(camera->cam) << entry.path() << " camera " << i;
            EXPECT_FALSE(camera->cameraName.empty()) << entry.path() << " camera " << i;
            EXPECT_NE(camera->cam->targetTexture, nullptr) << entry.path() << " camera " << i;
            EXPECT_FALSE(camera->cam->enabled()) << entry.path() << " camera " << i << " is on before it is viewed";
        }
        EXPECT_TRUE(w.security().GetMapPosition(pf::Vec3(0.0f))) << entry.path() << " has no usable map markers";
        EXPECT_TRUE(w.security().mapGraphic && !w.security().mapGraphic->isMissing())
            << entry.path() << " has no map picture";
        // The player's camera goes dark while a security camera is viewed: the tablet must not hang under it.
        if (rv::UiController::ui && rv::PlayerController::main) {
            EXPECT_FALSE(Under(&w.tablet().object(), w.Player().cameraTransform.get())) << entry.path();
        }
    }
    EXPECT_GE(levels, 1);
}

}  // namespace
