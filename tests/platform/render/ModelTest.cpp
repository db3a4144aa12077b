/*
 * Loads binary glTF models and checks their hierarchy, axes, materials and clips, then the scene
 * objects and animation built from them. The fixture copies a small hinge model into a scratch
 * asset folder, and its Load wraps component JSON in a one-object scene, so ModelInstance and
 * Animator are created from scene data. Tests then step frames of fixed length and compare
 * positions and angles with values worked out beforehand. Other tests cover unreadable files and
 * the choice of Euler angles. The last two run on the real asset folder, checking the shipped
 * models and the creature's controller.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "RenderTestSupport.h"
#include "platform/anim/AnimModule.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/object/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelClipSampler.h"
#include "platform/render/ModelInstance.h"
#include "platform/render/RegisterRenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Runtime.h"

namespace pf {
namespace {

namespace fs = std::filesystem;
// A power of two is exact in binary, so frame times add up without rounding: 64 frames are exactly
// one second.
constexpr double kFrame = 1.0 / 64.0;

// tests/fixtures/models/hinge.glb, made by tools/models/test_hinge.py: a grey base box, a red lid
// hinged on its back edge with a blue knob at its front, clips "open" and "slide".
std::string HingeBytes() {
    // Binary mode keeps every byte as it is. A file that cannot be opened gives an empty string,
    // which the size check in the fixture's constructor reports.
    std::ifstream in(fs::path(RUVEVA_SOURCE_DIR) / "tests/fixtures/models/hinge.glb", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gives each test a headless runtime with animation installed and hinge.glb already in its asset
// folder.
class ModelTest : public ::testing::Test {
protected:
    ModelTest() : rt(Options()) {
        // Scenes name their components by type string, so the types are registered before any test
        // loads a scene.
        RegisterRenderComponents();
        RenderSystem::AddHeadless(rt);
        InstallAnimation(rt);
        const std::string hinge = HingeBytes();
        EXPECT_GT(hinge.size(), 1000u);
        assets.Write("models/hinge.glb", hinge);
    }
    RuntimeOptions Options() {
        RuntimeOptions o;
        o.assetDir = assets.root();
        return o;
    }
    // Takes the JSON of one or more components, separated by commas, and returns the object that
    // carries them. Each call overwrites the same scene file and loads scene 0 again, so a test
    // can call it repeatedly with different components.
    SceneObject* Load(const std::string& components) {
        assets.Write("scenes/0-model.json", R"({"objects": [{"name": "Prop", "position": [0, 0, 0], "components": [)" +
                                                components + "]}]}");
        rt.scenes().ScanFolder(assets.root() / "scenes");
        // ASSERT macros need a function that returns void, so a failed load is only recorded here
        // and the callers check the returned pointer.
        EXPECT_TRUE(rt.LoadSceneNow(0));
        return rt.world().Find("Prop");
    }
    // A missing node is reported and answered with a position far outside any model, so the
    // caller's comparison fails as well instead of following a null pointer.
    Vec3 WorldPosition(SceneObject* root, const std::string& path) {
        SceneObject* node = root->FindChild(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? node->transform().position() : Vec3(1e9f);
    }
    // The order of these two matters. Members are built in the order they are declared, and
    // Options() reads assets.root() while rt is being built; the folder object is also destroyed
    // after the runtime that uses it.
    test::ScratchAssets assets;
    Runtime rt;
};

// Compares axis by axis with a tolerance of 0.002, so a failure shows which axis is off.
void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 2e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 2e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 2e-3f) << what;
}

TEST_F(ModelTest, a_glb_gives_its_hierarchy_materials_and_meshes_in_the_engine_axes) {
    LogCapture cap;
    auto model = rt.assets().Load<Model>("models/hinge.glb");
    ASSERT_TRUE(model);
    ASSERT_FALSE(model->isMissing());
    EXPECT_FALSE(cap.ContainsError("hinge"));
    // The file's root empty stands for the instance; its children are the nodes.
    ASSERT_EQ(model->nodes.size(), 3u);
    const int knob = model->FindNode("Knob");
    // Stops the test here, since a negative index would then be used on the node list.
    ASSERT_GE(knob, 0);
    EXPECT_EQ(model->PathOf(knob), "Base/Lid/Knob");
    // A parent of -1 marks a top-level node, so Base hangs directly under the instance.
    EXPECT_EQ(model->nodes[model->FindNode("Base")].parent, -1);
    // Blender's front (-Y) is glTF's +Z and stays the engine's +Z; Blender's +X (the model's
    // left) is mirrored to the engine's -X.
    ExpectNear(model->nodes[knob].position, Vec3(-0.3f, 0.05f, 0.45f), "knob");

    const ModelNode& base = model->nodes[model->FindNode("Base")];
    ASSERT_TRUE(base.mesh);
    // Six faces of two triangles each.
    EXPECT_EQ(base.mesh->triangleCount(), 12u);
    ExpectNear(base.mesh->bounds().max - base.mesh->bounds().min, Vec3(1.0f, 0.2f, 0.5f), "base size");
    // Clockwise seen from outside, as the engine draws front faces.
    const Vec3 centre = base.mesh->bounds().center();
    const auto& v = base.mesh->vertices;
    const auto& idx = base.mesh->indices;
    for (std::size_t k = 0; k + 2 < idx.size(); k += 3) {
        // Mirroring X leaves left-handed axes, where the cross product of two edges points to the
        // side from which the corners run clockwise. With corners (0,0,0), (0,1,0), (1,0,0) it is
        // (0,0,-1), towards a viewer who looks along +Z.
        const Vec3 n = glm::cross(v[idx[k + 1]].position - v[idx[k]].position, v[idx[k + 2]].position - v[idx[k]].position);
        // The box is convex, so the line from its centre to the middle of a triangle leads
        // outwards. A positive dot product with it means that the winding, and then the stored
        // normal, face out.
        const Vec3 mid = (v[idx[k]].position + v[idx[k + 1]].position + v[idx[k + 2]].position) / 3.0f;
        EXPECT_GT(glm::dot(n, mid - centre), 0.0f) << "triangle " << k / 3;
        EXPECT_GT(glm::dot(v[idx[k]].normal, mid - centre), 0.0f) << "normal of triangle " << k / 3;
    }
    ASSERT_EQ(base.materials.size(), 1u);
    EXPECT_EQ(base.materials[0]->shaderName(), "lit");
    // 0x80 is about 0.502 of full scale. Left in linear it would read about 0.216, far outside the
    // tolerance.
    EXPECT_NEAR(base.materials[0]->GetColor("_Color").r, 0.5f, 0.01f);  // #808080 back from linear
    const Color lid = model->nodes[model->FindNode("Lid")].materials[0]->GetColor("_Color");
    EXPECT_NEAR(lid.r, 1.0f, 0.01f);
    EXPECT_NEAR(lid.g, 0.0f, 0.01f);
}

TEST_F(ModelTest, an_instance_builds_the_nodes_and_an_animator_plays_the_model_clips_by_path) {
    // The part after # picks one clip from the model file. A duration of 0 switches states without
    // a blend, so the lid's pose comes from the clip alone.
    assets.Write("anim/hinge.controller.json", R"({
        "parameters": [{"name": "Open", "type": "Bool"}],
        "states": [{"name": "Shut"}, {"name": "Open", "clip": "models/hinge.glb#open"}],
        "transitions": [{"from": "Shut", "to": "Open", "duration": 0, "conditions": [["Open", "If"]]}]})");
    // Opened before the scene is loaded, so that errors from the model, its clips and the
    // controller are all caught.
    LogCapture cap;
    assets.Write("materials/oak.json", R"({"shader": "lit", "colors": {"_Color": "#00ff00"}})");
    SceneObject* prop = Load(R"({"type": "ModelInstance", "model": "models/hinge.glb",
                                 "materialOverrides": [{"name": "Red", "material": "materials/oak.json"}]},
                                {"type": "Animator", "controller": "anim/hinge.controller.json"})");
    ASSERT_NE(prop, nullptr);
    EXPECT_FALSE(cap.ContainsError("hinge")) << "no error while loading";
    auto* instance = prop->GetComponent<ModelInstance>();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->renderers().size(), 3u);
    ASSERT_NE(instance->Node("Base/Lid/Knob"), nullptr);
    EXPECT_NE(instance->Node("Base/Lid/Knob")->GetComponent<MeshRenderer>(), nullptr);
    // The override replaces the file's "Red" on the lid and nothing else.
    EXPECT_EQ(instance->Node("Base/Lid")->GetComponent<MeshRenderer>()->sharedMaterial(),
              rt.assets().Load<Material>("materials/oak.json"));
    EXPECT_NEAR(instance->Node("Base")->GetComponent<MeshRenderer>()->sharedMaterial()->GetColor("_Color").r, 0.5f, 0.01f);
    // The knob lies at (-0.3, 0.05, 0.45) from the lid, so this position puts the hinge at y 0.2
    // and z -0.25: 0.2 + 0.05 = 0.25 and -0.25 + 0.45 = 0.2.
    ExpectNear(WorldPosition(prop, "Base/Lid/Knob"), Vec3(-0.3f, 0.25f, 0.2f), "knob at rest");

    prop->GetComponent<Animator>()->SetBool("Open", true);
    // 81 frames of 1/64 s are about 1.27 s, so the clip passes its end even if the change of state
    // costs a frame.
    rt.RunFrames(1 + 80, kFrame);  // past the clip's one second: it holds its end
    // Worked by hand in Blender's axes (the lid turns +90 degrees about X), then to the engine's.
    ExpectNear(WorldPosition(prop, "Base/Lid/Knob"), Vec3(-0.3f, -0.25f, -0.2f), "knob with the lid open");
    // The position just checked follows from this quarter turn: it takes the knob's offset from y
    // 0.05, z 0.45 to y -0.45, z 0.05. From the hinge that gives 0.2 - 0.45 = -0.25 and -0.25 +
    // 0.05 = -0.2.
    EXPECT_NEAR(instance->Node("Base/Lid")->transform().localEulerAngles().x, 90.0f, 0.5f);
}

TEST_F(ModelTest, clips_loop_when_they_end_where_they_begin_and_turn_without_jumps) {
    auto model = rt.assets().Load<Model>("models/hinge.glb");
    auto open = model->clips->Find("open");
    auto slide = model->clips->Find("slide");
    ASSERT_TRUE(open && slide);
    EXPECT_NEAR(open->length(), 1.0f, 1e-3f);
    EXPECT_FALSE(open->loops());   // the lid ends up; it plays once and holds
    EXPECT_FALSE(slide->loops());  // the knob ends elsewhere
    // The base makes a full turn about the up axis: the yaw runs smoothly down to -360.
    const AnimationCurve* yaw = nullptr;
    // A clip keeps one curve per node path and property, so the yaw of the base has to be picked
    // out by both.
    for (const ClipCurve& c : slide->curves())
        if (c.path == "Base" && c.property == AnimatedProperty::EulerY) yaw = &c.curve;
    ASSERT_NE(yaw, nullptr);
    float previous = yaw->Evaluate(0.0f);
    EXPECT_NEAR(previous, 0.0f, 0.5f);
    // An even turn of 360 degrees in one second is 6 degrees per step. The limit of 15 leaves room
    // for easing but catches a jump of 360, which an angle wrapped at 180 would show.
    for (float t = 1.0f / 60.0f; t <= 1.0f; t += 1.0f / 60.0f) {
        const float now = yaw->Evaluate(t);
        EXPECT_LE(now, previous + 0.01f) << t;
        EXPECT_LT(previous - now, 15.0f) << t;
        previous = now;
    }
    // Checked apart from the loop, whose summed float steps may stop just short of 1.
    EXPECT_NEAR(yaw->Evaluate(1.0f), -360.0f, 0.5f);
}

// Many Euler triples describe one rotation, and a quaternion does not remember which was meant.
// Each case turns a triple into a quaternion and expects it back, given only a nearby earlier
// triple. For yaw 370 after 365, an answer of 10 would be the same rotation but a jump in the
// curve. The case with pitch 95 after 89 cannot come back from a conversion that keeps pitch
// within 90 degrees.
TEST(ModelClipSampler, the_nearest_euler_triple_is_the_same_rotation_close_to_the_last) {
    struct Case {
        Vec3 euler, previous;
    } cases[] = {
        {{10, 20, 30}, {9, 19, 29}},       {{0, 370, 0}, {0, 365, 0}},   {{0, -190, 0}, {0, -185, 0}},
        {{95, 0, 0}, {89, 0, 0}},          {{120, 30, 0}, {118, 28, 0}}, {{-100, 170, 40}, {-98, 175, 45}},
        {{0, 720, -30}, {0, 715, -25}},
    };
    for (const Case& c : cases) {
        const Quat q = Rotation::Euler(c.euler);
        const Vec3 e = ModelClipSampler::NearestEuler(q, c.previous);
        // The absolute value is needed because q and -q are the same rotation, so a dot product
        // near -1 is a match too.
        EXPECT_GT(std::fabs(glm::dot(Rotation::Euler(e), q)), 0.99999f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        // The rotation check alone would accept 10 for 370; this one demands the triple that
        // continues from the previous one.
        EXPECT_LT(glm::length(e - c.euler), 0.05f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
}

TEST_F(ModelTest, unreadable_models_and_unknown_clips_are_named_and_drawn_as_a_magenta_box) {
    const std::string hinge = HingeBytes();
    assets.Write("models/junk.glb", "glTF this is not a model at all");
    assets.Write("models/cut.glb", hinge.substr(0, hinge.size() / 2));
    // A header that claims a huge JSON chunk, then garbage.
    std::string lying = hinge.substr(0, 12) + std::string("\xff\xff\xff\x7fJSON", 8) + std::string(64, '\x01');
    // The first 12 bytes are the real file's header, so the false part is the chunk length:
    // 0x7fffffff in little-endian order, about 2 GiB, with only 64 bytes behind it.
    assets.Write("models/lying.glb", lying);
    assets.Write("models/box.obj", "v 0 0 0\n");
    LogCapture cap;
    for (const char* name : {"models/nowhere.glb", "models/junk.glb", "models/cut.glb", "models/lying.glb", "models/box.obj"}) {
        auto model = rt.assets().Load<Model>(name);
        ASSERT_TRUE(model) << name;
        EXPECT_TRUE(model->isMissing()) << name;
        EXPECT_TRUE(cap.ContainsError(name)) << name;
        ASSERT_EQ(model->nodes.size(), 1u);
        EXPECT_TRUE(model->nodes[0].materials[0]->isMissing()) << name;
    }
    SceneObject* typo = Load(R"({"type": "ModelInstance", "model": "models/hinge.glb",
                                 "materialOverrides": [{"name": "Rde", "material": "materials/x.json"}]})");
    ASSERT_NE(typo, nullptr);
    // A misspelt override does not stop the instance from being built; the error names both the
    // model and the unknown material.
    EXPECT_TRUE(cap.ContainsError("models/hinge.glb has no material \"Rde\""));
    SceneObject* prop = Load(R"({"type": "ModelInstance", "model": "models/cut.glb"})");
    ASSERT_NE(prop, nullptr);
    ASSERT_EQ(prop->GetComponent<ModelInstance>()->renderers().size(), 1u);
    EXPECT_TRUE(prop->GetComponent<ModelInstance>()->renderers()[0]->mesh->isMissing());
    // A clip differs from a model here: an unknown one gives a null pointer and not a placeholder,
    // so whoever loads it has to check.
    EXPECT_FALSE(rt.assets().Load<AnimationClip>("models/hinge.glb#nope"));
    EXPECT_TRUE(cap.ContainsError("models/hinge.glb#nope"));
    // The error lists the clips the file does have, and either order is accepted.
    EXPECT_TRUE(cap.ContainsError("open, slide") || cap.ContainsError("slide, open"));
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// The committed models read cleanly, stay inside the triangle budget software GL can hold at
// 60 fps, and the creature carries the clips its controller names.
TEST(ShippedModels, every_model_reads_within_its_budget_and_the_creature_has_its_clips) {
    Runtime rt(RuntimeOptions{fs::path(RUVEVA_ASSET_DIR)});
    RenderSystem::AddHeadless(rt);
    LogCapture cap;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(RUVEVA_ASSET_DIR) / "models")) {
        // Other files in the folder are skipped and do not count towards the total below.
        if (entry.path().extension() != ".glb") continue;
        const std::string name = "models/" + entry.path().filename().string();
        auto model = rt.assets().Load<Model>(name);
        ASSERT_TRUE(model) << name;
        EXPECT_FALSE(model->isMissing()) << name;
        EXPECT_LE(model->triangleCount(), name == "models/ruveva.glb" ? 5000u : 2500u) << name;
        ++count;
    }
    // Each name starts with "models/", so one check after the loop covers every file.
    EXPECT_FALSE(cap.ContainsError("models/")) << "no model logs an error";
    // Without a lower bound, a folder with no models in it would pass, as the loop body would
    // never get as far as its checks.
    EXPECT_GE(count, 17);

    auto ruveva = rt.assets().Load<Model>("models/ruveva.glb");
    // The flag is the expected loops(): the grab plays once and holds its last pose, which the
    // controller test below relies on.
    const std::pair<const char*, bool> clips[] = {{"walk", true}, {"idle", true}, {"freeze", true}, {"grab", false}};
    for (const auto& [clip, loops] : clips) {
        auto c = ruveva->clips->Find(clip);
        ASSERT_TRUE(c) << clip;
        EXPECT_EQ(c->loops(), loops) << clip;
    }
    for (const char* part : {"Pelvis/Spine/Chest/Neck/Head", "Pelvis/Spine/Chest/UpperArmR/ForearmR/HandR/Finger2R",
                             "Pelvis/ThighL/ShinL/FootL"}) {
        // The path type serves only to cut off the last part, "FootL" from
        // "Pelvis/ThighL/ShinL/FootL". The node is found by that bare name, and PathOf then has to
        // rebuild the whole path.
        const int node = ruveva->FindNode(fs::path(part).filename().string());
        ASSERT_GE(node, 0) << part;
        EXPECT_EQ(ruveva->PathOf(node), part);
    }
    auto door = rt.assets().Load<Model>("models/door.glb");
    EXPECT_GE(door->FindNode("Leaf"), 0);
    EXPECT_EQ(door->PathOf(door->FindNode("Handle")), "Leaf/Handle");
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// The creature's controller as authored: it walks while it moves, snaps into the freeze pose when
// it stands still, and seizes on GrabPlayer even when it stops walking as it grabs.
TEST(ShippedModels, the_creature_controller_walks_freezes_and_grabs_on_its_parameters) {
    Runtime rt(RuntimeOptions{fs::path(RUVEVA_ASSET_DIR)});
    RegisterRenderComponents();
    RenderSystem::AddHeadless(rt);
    InstallAnimation(rt);
    LogCapture cap;
    // Created staged so that the model and the controller are set before ActivateStaged starts the
    // components.
    SceneObject& body = rt.world().CreateStagedObject("Ruveva");
    auto& instance = body.AddComponent<ModelInstance>();
    instance.model = rt.assets().Load<Model>("models/ruveva.glb");
    auto& animator = body.AddComponent<Animator>();
    animator.controller = rt.assets().Load<AnimatorController>("anim/ruveva.controller.json");
    ASSERT_TRUE(animator.controller);
    rt.world().ActivateStaged(body);
    EXPECT_FALSE(cap.ContainsError("ruveva"));
    SceneObject* head = instance.Node("Pelvis/Spine/Chest/Neck/Head");
    ASSERT_NE(head, nullptr);

    rt.RunFrames(10, kFrame);
    // No parameter has been set so far, so this is where the controller settles by default.
    EXPECT_EQ(animator.currentState(), "Freeze");
    const Vec3 frozenHead = head->transform().localEulerAngles();

    animator.SetBool("Walking", true);
    animator.SetFloat("Velocity", 2.0f);
    // 40 frames are 0.625 s, long enough to leave the frozen pose and be partway into the walk.
    rt.RunFrames(40, kFrame);
    EXPECT_EQ(animator.currentState(), "Walk");
    EXPECT_GT(glm::length(head->transform().localEulerAngles() - frozenHead), 5.0f) << "the head turned back";

    animator.SetBool("Walking", false);  // seen: still at once
    rt.RunFrames(20, kFrame);
    EXPECT_EQ(animator.currentState(), "Freeze");
    // The limit is a tenth of the 5 degrees demanded while walking, so a leftover of the walk pose
    // would show.
    EXPECT_LT(glm::length(head->transform().localEulerAngles() - frozenHead), 0.5f) << "the same frozen pose";

    animator.SetBool("Walking", true);
    rt.RunFrames(20, kFrame);
    // The trigger is set and Walking cleared before the same frame, so the ways to Grab and to
    // Freeze are both open at once and the grab has to win.
    animator.SetTrigger("GrabPlayer");
    animator.SetBool("Walking", false);
    // 90 frames are about 1.4 s. Walking stays false all that time, and the state still must not
    // fall back to Freeze.
    rt.RunFrames(90, kFrame);
    EXPECT_EQ(animator.currentState(), "Grab") << "the grab holds its end";
}

}  // namespace
}  // namespace pf
