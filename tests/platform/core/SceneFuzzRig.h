#pragma once
// The scene fuzzer's rig, shared with the test that replays its regression inputs: a headless
// runtime whose assets folder holds the fuzz templates and the game's own, a component with a
// field of every kind, and the loader's promise checked after each scene.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/ComponentRegistry.h"
#include "platform/runtime/Runtime.h"

namespace pf::fuzz {

enum class FuzzMood { Calm, Scared };
constexpr std::array<EnumEntry<FuzzMood>, 2> EnumEntries(FuzzMood) {
    return {{{"Calm", FuzzMood::Calm}, {"Scared", FuzzMood::Scared}}};
}

struct FuzzLine {
    int id = 0;
    float seconds = 0.0f;
    static void DescribeFields(FieldTable<FuzzLine>& t) {
        t.Field("id", &FuzzLine::id);
        t.Field("seconds", &FuzzLine::seconds);
    }
};

// A field of every kind the loader reads; on its first tick it may instance its template, as
// game code does.
struct FuzzProbe : Component {
    bool locked = false;
    int count = 0;
    std::uint8_t level = 0;
    long long big = 0;
    float speed = 0.0f;
    double precise = 0.0;
    std::string label;
    FuzzMood mood = FuzzMood::Calm;
    Vec2 size{0.0f};
    Vec3 offset{0.0f};
    Color tint{1.0f};
    Quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<int> codes;
    std::vector<FuzzLine> lines;
    std::array<float, 3> weights{};
    Ref<SceneObject> target;
    Ref<FuzzProbe> partner;
    std::shared_ptr<Template> spawn;

    static void DescribeFields(FieldTable<FuzzProbe>& t) {
        t.Field("locked", &FuzzProbe::locked);
        t.Field("count", &FuzzProbe::count);
        t.Field("level", &FuzzProbe::level);
        t.Field("big", &FuzzProbe::big);
        t.Field("speed", &FuzzProbe::speed);
        t.Field("precise", &FuzzProbe::precise);
        t.Field("label", &FuzzProbe::label);
        t.Field("mood", &FuzzProbe::mood);
        t.Field("size", &FuzzProbe::size);
        t.Field("offset", &FuzzProbe::offset);
        t.Field("tint", &FuzzProbe::tint);
        t.Field("turn", &FuzzProbe::turn);
        t.Field("codes", &FuzzProbe::codes);
        t.Field("lines", &FuzzProbe::lines);
        t.Field("weights", &FuzzProbe::weights);
        t.Field("target", &FuzzProbe::target);
        t.Field("partner", &FuzzProbe::partner);
        t.Field("spawn", &FuzzProbe::spawn);
    }

protected:
    void OnFirstTick() override {
        if (spawn) Instantiate(*spawn, offset);
    }
};

class SceneFuzzRig {
public:
    explicit SceneFuzzRig(const std::filesystem::path& sourceRoot) {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("ruveva-scene-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "scenes");
        for (const char* dir : {"assets/templates", "fuzz/scene-templates"})
            fs::copy(sourceRoot / dir, root_ / "templates",
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        scene_ = root_ / "scenes" / "0-fuzz.json";
        std::ofstream(scene_) << "{\"objects\": []}";
        ComponentRegistry::Register<FuzzProbe>("FuzzProbe");
        RuntimeOptions options;
        options.assetDir = root_;
        runtime_ = std::make_unique<Runtime>(options);
    }
    ~SceneFuzzRig() {
        runtime_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    SceneFuzzRig(const SceneFuzzRig&) = delete;
    SceneFuzzRig& operator=(const SceneFuzzRig&) = delete;

    // Loads the bytes as scene 0 and runs a frame when it loads; "" when the loader kept its
    // promises, else what broke.
    std::string Run(const std::uint8_t* data, std::size_t size) {
        {
            std::ofstream out(scene_, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        }
        const std::size_t before = runtime_->world().objectCount();
        loaded_ = runtime_->LoadSceneNow(0);
        if (loaded_) {
            runtime_->Frame(1.0 / 60.0);
            return "";
        }
        const std::size_t after = runtime_->world().objectCount();
        if (after != before)
            return "a scene that failed to load changed the world: " + std::to_string(before) + " objects, then " +
                   std::to_string(after);
        return "";
    }
    std::string Run(const std::string& text) {
        return Run(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
    bool loaded() const { return loaded_; }
    Runtime& runtime() { return *runtime_; }

private:
    std::filesystem::path root_;
    std::filesystem::path scene_;
    std::unique_ptr<Runtime> runtime_;
    bool loaded_ = false;
};

}  // namespace pf::fuzz
