#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/data/AssetCache.h"
#include "platform/data/SceneLoader.h"
#include "platform/math/Random.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Subsystem.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"

namespace pf {

struct RuntimeOptions {
    std::filesystem::path assetDir = RUVEVA_ASSET_DIR;
    std::uint64_t seed = 1;
};

// The running game: world, clock, scenes, random source and the engine services, driven one
// frame at a time. While it lives it is the current runtime that the static accessors reach.
//
// One frame: services read input -> first ticks -> physics ticks (each: components' physics
// ticks, the physics step with its contact callbacks, sequences waiting for a physics tick) ->
// UI events -> frame ticks -> sequences whose wait is over -> animation -> late ticks -> render ->
// destroys -> a requested scene load (scene-loaded event; first ticks come next frame).
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    World& world() { return world_; }
    Time& time() { return time_; }
    SceneManager& scenes() { return scenes_; }
    Random& random() { return Random::Global(); }
    AssetCache& assets() { return assets_; }
    SceneLoader& loader() { return loader_; }
    const RuntimeOptions& options() const { return options_; }
    const std::filesystem::path& assetDir() const { return options_.assetDir; }

    template <class T>
    T& AddSubsystem(std::unique_ptr<T> subsystem) {
        T& s = *subsystem;
        subsystems_.push_back(std::move(subsystem));
        return s;
    }
    template <class T>
    T* Find() const {
        for (const auto& s : subsystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Runs one frame that took `realDelta` seconds.
    void Frame(double realDelta);
    void RunFrames(int count, double frameTime);
    // Loads a scene at once, outside a frame (the start scene); false when it cannot be built.
    bool LoadSceneNow(int index);

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // Points the static accessors at this runtime's parts.
    void MakeCurrent();

private:
    bool PerformSceneLoad(int index);

    RuntimeOptions options_;
    Time time_;
    World world_;
    SceneManager scenes_;
    AssetCache assets_;
    SceneLoader loader_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    Runtime* previous_ = nullptr;
    bool quitRequested_ = false;
};

}  // namespace pf
