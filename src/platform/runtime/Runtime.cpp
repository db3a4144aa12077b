/*
 * Owns the game's services, makes them the current ones and drives them through a fixed order of
 * phases each frame. Physics steps come before frame ticks, rendering after late ticks, and
 * destruction and scene changes after rendering. Runtimes nest: each remembers the one before it
 * and hands the services back when it goes, so they must be destroyed in reverse order of
 * creation.
 */
#include "platform/runtime/Runtime.h"

#include "platform/log/Log.h"

namespace pf {
namespace {
Runtime* gCurrentRuntime = nullptr;

// "TapIcon" -> templates/TapIcon.json
std::shared_ptr<Asset> LoadTemplateFile(const std::filesystem::path& file, const std::string& name) {
    std::filesystem::path path = file.parent_path() / "templates" / (file.filename().string() + ".json");
    // A name with a slash already holds its folder, so only ".json" is added and "templates" is
    // left out.
    if (name.find('/') != std::string::npos) path = file.string() + ".json";
    DataDocument doc;
    std::string error;
    if (!doc.ParseFile(path.string(), error)) {
        Log::Error("Template '" + name + "' (" + path.string() + "): " + error);
        return nullptr;
    }
    auto tmpl = std::make_shared<Template>(name, std::move(doc));
    tmpl->SetFile(path.string());
    return tmpl;
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), assets_(options_.assetDir), loader_(world_, assets_) {
    previous_ = gCurrentRuntime;
    gCurrentRuntime = this;
    MakeCurrent();
    // Both generators start from the same seed, so runs with equal options begin with equal
    // sequences.
    Random::Global().Seed(options_.seed);
    Random::Looks().Seed(options_.seed);
    assets_.RegisterLoader<Template>(&LoadTemplateFile);
    scenes_.ScanFolder(options_.assetDir / "scenes");
    scenes_.SetBuilder([this](int, const std::filesystem::path& file, std::vector<SceneObject*>& roots) {
        return loader_.BuildScene(file, roots);
    });
}

void Runtime::MakeCurrent() {
    Time::SetCurrent(&time_);
    World::SetCurrent(&world_);
    SceneManager::SetCurrent(&scenes_);
    AssetCache::SetCurrent(&assets_);
    SceneLoader::SetCurrent(&loader_);
}

Runtime::~Runtime() {
    // Objects go first: their destroy callbacks may still reach the services.
    world_.Clear();
    // Cleared while this runtime's services are still current, so subsystems can reach them as
    // they shut down.
    subsystems_.clear();
    gCurrentRuntime = previous_;
    if (previous_) {
        previous_->MakeCurrent();
    } else {
        Time::SetCurrent(nullptr);
        World::SetCurrent(nullptr);
        SceneManager::SetCurrent(nullptr);
        AssetCache::SetCurrent(nullptr);
        SceneLoader::SetCurrent(nullptr);
    }
}

// Needs a living runtime; code that may run without one should ask CurrentOrNull.
Runtime& Runtime::Current() { return *gCurrentRuntime; }
Runtime* Runtime::CurrentOrNull() { return gCurrentRuntime; }

void Runtime::Frame(double realDelta) {
    // The elapsed time decides how many physics steps this frame runs; the loop below may run
    // several times or not at all.
    const int steps = time_.BeginFrame(realDelta);
    for (auto& s : subsystems_) s->BeginFrame();
    world_.RunFirstTicks();
    for (int i = 0; i < steps; ++i) {
        time_.BeginPhysicsStep();
        world_.RunPhysicsTicks();
        for (auto& s : subsystems_) s->PhysicsStep(time_.fixedDeltaTime());
        world_.sequences().ResumePhysicsWaits();
        time_.EndPhysicsStep();
    }
    for (auto& s : subsystems_) s->DispatchUi();
    world_.RunFrameTicks();
    world_.sequences().ResumeFrameWaits();
    for (auto& s : subsystems_) s->Animate(Time::deltaTime());
    world_.RunLateTicks();
    for (auto& s : subsystems_) s->Render();
    // Waits until after rendering, so the tick and render phases above do not lose objects midway.
    world_.ProcessDestroys();
    int index = -1;
    // A requested scene change happens here, outside all ticks; the new scene is first rendered in
    // the next frame.
    if (scenes_.TakePending(index)) PerformSceneLoad(index);
    for (auto& s : subsystems_) s->EndFrame();
}

void Runtime::RunFrames(int count, double frameTime) {
    // Quitting is checked between frames, so the frame that asks for it still finishes.
    for (int i = 0; i < count && !quitRequested_; ++i) Frame(frameTime);
}

bool Runtime::LoadSceneNow(int index) {
    if (!scenes_.HasScene(index)) {
        Log::Error("There is no scene with index " + std::to_string(index));
        return false;
    }
    return PerformSceneLoad(index);
}

bool Runtime::PerformSceneLoad(int index) {
    std::vector<SceneObject*> staged;
    // The new objects are built aside before anything is unloaded, so a failure leaves the running
    // scene untouched.
    if (!scenes_.Build(index, staged)) {
        Log::Error("Scene " + std::to_string(index) + " could not be loaded; the current scene stays");
        return false;
    }
    // Subsystems hear of the unloading while the old objects still exist.
    for (auto& s : subsystems_) s->SceneUnloading();
    world_.UnloadScene();
    // Set before activation, so code that runs as objects come alive finds the new index.
    scenes_.SetActive(index);
    world_.ActivateStaged(staged);
    world_.ProcessDestroys();  // objects that removed themselves on creation
    for (auto& s : subsystems_) s->SceneLoaded(index);
    scenes_.FireLoaded(index);
    return true;
}

}  // namespace pf
