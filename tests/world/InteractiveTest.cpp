#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "hud/UiController.h"
#include "persistence/SaveState.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ModelInstance.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FaultyFileSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "player/PlayerTestWorld.h"
#include "player/PlayerVitals.h"
#include "world/Interactive.h"
#include "world/InteractiveSaveGame.h"

namespace rvtest {
namespace {

using pf::Vec3;

// Counts the actions that taps start.
class Probe : public rv::Interactive {
public:
    int actions = 0;
    void Interact() override {
        Interactive::Interact();
        ++actions;
    }
};

// A player with a HUD on a floor, and a probe 2 m in front of the camera.
class Tap : public ::testing::Test {
protected:
    void SetUp() override {
        w.Floor();
        hud = w.MakeHud();
        rig = w.MakeRig(Vec3(0.0f));
        pf::SceneObject& o = w.Box("Probe", Vec3(0.0f, 1.6f, 2.0f), Vec3(0.5f), "Interactive");
        auto& renderer = o.AddComponent<pf::MeshRenderer>();
        renderer.materials.push_back(std::make_shared<pf::Material>("lit"));
        probe = &o.AddComponent<Probe>();
        w.Step(2);
    }
    float Glow() { return probe->baseMaterial->material()->GetFloat(rv::Interactive::kHighlightProperty); }

    PlayerTestWorld w;
    TestHud hud;
    TestRig rig;
    Probe* probe = nullptr;
};

TEST_F(Tap, taps_are_ignored_while_busy_and_an_object_in_use_only_clears_the_interact_tutorial) {
    hud.ui->DisplayTutorialPrompt("Tap the box...", rv::TutorialPrompt::Interact);
    hud.ui->keypadUp = true;
    probe->TouchInteractive();
    EXPECT_EQ(probe->actions, 0);
    EXPECT_EQ(hud.ui->currentTutorialPrompt, rv::TutorialPrompt::Interact);  // the prompt stays
    hud.ui->keypadUp = false;
    probe->interactiveInUse = true;
    probe->TouchInteractive();
    EXPECT_EQ(probe->actions, 0);
    EXPECT_EQ(hud.ui->currentTutorialPrompt, rv::TutorialPrompt::None);
    probe->SetInteractiveReady();
    probe->TouchInteractive();
    EXPECT_EQ(probe->actions, 1);
    EXPECT_TRUE(probe->interactiveInUse);
    probe->TouchInteractive();
    EXPECT_EQ(probe->actions, 1);
}

TEST_F(Tap, the_range_cue_glows_within_range_switches_only_on_change_and_holds_at_exactly_the_range) {
    const float eyeToProbe = 2.0f;  // the camera stands at z 0, the probe at z 2
    EXPECT_TRUE(probe->interactiveRangeDisplayActive);
    EXPECT_FLOAT_EQ(Glow(), 1.0f);
    probe->interactiveRange = eyeToProbe;  // exactly at the range: nothing changes
    w.Step();
    EXPECT_TRUE(probe->interactiveRangeDisplayActive);
    probe->interactiveRange = 1.5f;
    w.Step();
    EXPECT_FALSE(probe->interactiveRangeDisplayActive);
    EXPECT_FLOAT_EQ(Glow(), 0.0f);
    probe->interactiveRange = 3.0f;
    probe->TouchInteractive();  // in use: the cue goes off at once and cannot come back
    EXPECT_FLOAT_EQ(Glow(), 0.0f);
    w.Step(3);
    EXPECT_FALSE(probe->interactiveRangeDisplayActive);
    probe->SetInteractiveReady();
    w.Step();
    EXPECT_TRUE(probe->interactiveRangeDisplayActive);
}

TEST_F(Tap, in_desktop_mode_a_mouse_press_on_an_object_in_range_stands_in_for_a_tap) {
    pf::Camera* camera = rig.camera->GetComponent<pf::Camera>();
    pf::EventSystem::Current()->SetWorldPicker([camera](pf::Vec2 at) -> pf::SceneObject* {
        const pf::Ray ray = camera->ScreenPointToRay(at);
        pf::RaycastHit hit;
        return pf::PhysicsWorld::Current()->Raycast(ray.origin, ray.direction, 100.0f, hit) ? hit.object.get() : nullptr;
    });
    auto click = [&] {
        pf::InputEvent move = pf::InputEvent::MouseAt(pf::Vec2(640.0f, 360.0f));
        w.Push(move);
        w.Push(pf::InputEvent::Mouse(pf::InputEvent::Kind::MouseDown, pf::MouseButton::Left));
        w.Step();
        w.Push(pf::InputEvent::Mouse(pf::InputEvent::Kind::MouseUp, pf::MouseButton::Left));
        w.Step();
    };
    w.SetTouchMode(false);
    click();
    EXPECT_EQ(probe->actions, 1);
    probe->SetInteractiveReady();
    probe->interactiveRange = 1.0f;  // out of range: the press does nothing
    click();
    EXPECT_EQ(probe->actions, 1);
    probe->interactiveRange = 3.0f;
    w.SetTouchMode(true);  // on devices only the look code's taps count
    click();
    EXPECT_EQ(probe->actions, 1);
}

// A prop drawn by a model: a case with two materials and a reel below it sharing the case's
// body material, as a loaded model shares its materials between every instance of it.
std::shared_ptr<pf::Model> ReelModel() {
    auto model = std::make_shared<pf::Model>();
    auto body = std::make_shared<pf::Material>("lit");
    auto trim = std::make_shared<pf::Material>("lit");
    model->nodes.push_back({"Case", -1, Vec3(0.0f), pf::kQuatIdentity, Vec3(1.0f), pf::MeshBuilder::Box(), {body, trim}, {"Body", "Trim"}});
    model->nodes.push_back({"Reel", 0, Vec3(0.0f, 0.1f, 0.0f), pf::kQuatIdentity, Vec3(0.3f), pf::MeshBuilder::Box(), {body}, {"Body"}});
    return model;
}

pf::ModelInstance& PlaceModel(PlayerTestWorld& w, const std::shared_ptr<pf::Model>& model, const std::string& name,
                              const Vec3& at, bool interactive) {
    pf::SceneObject& o = w.rt().world().CreateStagedObject(name);
    o.transform().SetPosition(at);
    auto& instance = o.AddComponent<pf::ModelInstance>();
    instance.model = model;
    if (interactive) o.AddComponent<Probe>();
    w.rt().world().ActivateStaged(o);
    return instance;
}

// Every material slot of every part of a model, as drawn.
std::vector<float> Glows(const pf::ModelInstance& instance) {
    std::vector<float> glows;
    for (const auto& renderer : instance.renderers())
        for (std::size_t i = 0; i < renderer->materials.size(); ++i)
            glows.push_back(renderer->materialFor(i)->GetFloat(rv::Interactive::kHighlightProperty));
    return glows;
}

TEST(ModelCue, a_modelled_prop_glows_on_every_part_and_material_alone_and_is_restored_out_of_reach) {
    PlayerTestWorld w;
    w.Floor();
    w.MakeHud();
    w.MakeRig(Vec3(0.0f));
    const auto model = ReelModel();
    pf::ModelInstance& near = PlaceModel(w, model, "Near Recorder", Vec3(0.0f, 1.6f, 2.0f), true);
    pf::ModelInstance& far = PlaceModel(w, model, "Far Recorder", Vec3(0.0f, 1.6f, 20.0f), true);
    pf::ModelInstance& dressing = PlaceModel(w, model, "Dressing", Vec3(0.0f, 1.6f, 1.0f), false);
    auto* probe = near.object().GetComponent<Probe>();
    w.Step(2);
    ASSERT_EQ(probe->baseModel.get(), &near) << "the model on the same object is taken";
    const std::vector<float> lit(3, 1.0f), dark(3, 0.0f);
    EXPECT_EQ(Glows(near), lit);
    // The other instances of the same model keep their look: neither the far prop nor plain dressing.
    EXPECT_EQ(Glows(far), dark);
    EXPECT_EQ(Glows(dressing), dark);
    EXPECT_EQ(far.renderers()[0]->sharedMaterial(), model->nodes[0].materials[0]) << "nothing copied far out of reach";

    probe->interactiveRange = 1.0f;  // the player steps out of reach
    w.Step();
    EXPECT_EQ(Glows(near), dark);
    probe->interactiveRange = 3.0f;
    w.Step();
    EXPECT_EQ(Glows(near), lit);
    probe->TouchInteractive();  // in use: the whole model goes dark at once
    EXPECT_EQ(Glows(near), dark);
}

// A tape recorder in front of the player, saving into a fresh data folder.
class Recorder : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("rv-recorder-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        data_ = std::make_unique<pf::DataFolder>(folder_.string());
        previous_ = pf::DataFolder::SetCurrent(data_.get());
        w = std::make_unique<PlayerTestWorld>();
        w->Floor();
        hud = w->MakeHud();
        rig = w->MakeRig(Vec3(0.0f));
        w->rt().world().CreateObject("Save").AddComponent<rv::SaveState>().loadGameStart = false;
        recorder = &w->Box("Recorder", Vec3(0.0f, 1.6f, 1.0f), Vec3(0.3f), "Interactive").AddComponent<rv::InteractiveSaveGame>();
        w->Step(2);
    }
    void TearDown() override {
        w.reset();
        pf::DataFolder::SetCurrent(previous_);
        std::filesystem::remove_all(folder_);
    }
    bool Saved() const { return std::filesystem::exists(folder_ / "gamesave.dat"); }
    std::string Prompt() const { return hud.generic->object().activeInHierarchy() ? hud.generic->text() : ""; }

    std::filesystem::path folder_;
    std::unique_ptr<pf::DataFolder> data_;
    pf::DataFolder* previous_ = nullptr;
    std::unique_ptr<PlayerTestWorld> w;
    TestHud hud;
    TestRig rig;
    rv::InteractiveSaveGame* recorder = nullptr;
};

TEST_F(Recorder, a_tap_saves_the_game_and_says_so_and_a_second_tap_within_three_seconds_does_not) {
    recorder->TouchInteractive();
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Prompt(), "Game Saved...");
    EXPECT_EQ(rv::SaveState::main->coreGameData.currentLevel, w->rt().scenes().activeSceneIndex());
    std::filesystem::remove(folder_ / "gamesave.dat");
    w->Step(100);
    recorder->TouchInteractive();
    EXPECT_FALSE(Saved());
    w->Step(60);
    recorder->TouchInteractive();
    EXPECT_TRUE(Saved());
}

TEST_F(Recorder, during_the_endgame_it_refuses_to_save) {
    rig.hub->isEndgame = true;
    recorder->TouchInteractive();
    EXPECT_FALSE(Saved());
    EXPECT_EQ(Prompt(), "Cannot save at this time...");
    EXPECT_FALSE(recorder->interactiveInUse);
}

// A full disk, a read-only folder, a data folder that is a file: the save fails, the old file
// stays as it was and the recorder says it cannot save, for 1.5 s, instead of "Game Saved...".
TEST_F(Recorder, a_save_that_cannot_be_written_keeps_the_old_file_and_says_it_cannot_save) {
    using Step = testutil::FaultyFileSystem::Step;
    struct Case {
        const char* what;
        Step step;
    };
    for (Case c : {Case{"a full disk", Step::Write}, Case{"a read-only folder", Step::Open},
                   Case{"a failed flush", Step::Flush}, Case{"a failed rename", Step::Rename}}) {
        SCOPED_TRACE(c.what);
        testutil::FaultyFileSystem fs;
        pf::DataFolder faulty(folder_.string(), fs);
        pf::DataFolder::SetCurrent(&faulty);
        w->Step(160);  // the recorder is ready and the last prompt gone
        recorder->TouchInteractive();
        ASSERT_EQ(Prompt(), "Game Saved...");
        const auto before = faulty.Read("/gamesave.dat");
        w->Step(160);

        rig.vitals->currentFortune += 100;  // the new save would differ
        fs.failAt = c.step;
        fs.writeCalls = 0;  // with Step::Write the first write of this save fails
        recorder->TouchInteractive();
        EXPECT_EQ(faulty.Read("/gamesave.dat"), before);
        EXPECT_EQ(Prompt(), "Cannot save at this time...");
        w->Step(70);
        EXPECT_EQ(Prompt(), "Cannot save at this time...") << "still shown after 1.4 s";
        w->Step(10);
        EXPECT_EQ(Prompt(), "") << "gone after 1.6 s";
        pf::DataFolder::SetCurrent(data_.get());
    }

    // A data folder that is a file cannot take a save at all.
    const std::filesystem::path notAFolder = folder_ / "not-a-folder";
    std::ofstream(notAFolder) << "x";
    pf::DataFolder blocked((notAFolder / "ruveva").string());
    pf::DataFolder::SetCurrent(&blocked);
    w->Step(160);
    recorder->TouchInteractive();
    EXPECT_EQ(Prompt(), "Cannot save at this time...");
    EXPECT_FALSE(blocked.Exists("/gamesave.dat"));
    pf::DataFolder::SetCurrent(data_.get());
}

}  // namespace
}  // namespace rvtest
