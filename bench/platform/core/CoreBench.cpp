// Per-frame cost of the core loop and the cost of building a large scene from its data file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/data/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/sequence/Sequence.h"

namespace {

// A component that does a little work on every tick, as the game's components do.
class Spinner : public pf::Component {
public:
    float speed = 30.0f;
    // Ties the "speed" key of a scene file to the member. WriteBigScene writes the same key, so
    // the load benchmark also pays for setting a field on every component.
    static void DescribeFields(pf::FieldTable<Spinner>& t) { t.Field("speed", &Spinner::speed); }

protected:
    // The angle grows on the frame tick but reaches the transform only on the physics tick, so
    // both callbacks have work to do.
    void OnFrameTick() override { angle_ += speed * pf::Time::deltaTime(); }
    void OnPhysicsTick() override { transform().SetLocalEulerAngles({0.0f, angle_, 0.0f}); }

private:
    float angle_ = 0.0f;
};

// Never ends on its own: each pass suspends for half a second, then flips the enabled flag. At
// 1/60 s a frame that is about 30 frames of waiting per flip.
pf::Sequence Blink(pf::Component* c) {
    for (;;) {
        co_await pf::WaitSeconds{0.5f};
        c->SetEnabled(!c->enabled());
    }
}

void BM_FrameWith10000TickingObjects(benchmark::State& state) {
    pf::Log::SetEchoToStderr(false);
    pf::Runtime rt;
    for (int i = 0; i < 10000; ++i) {
        pf::SceneObject& o = rt.world().CreateObject("spinner");
        Spinner& s = o.AddComponent<Spinner>();
        if (i % 10 == 0) s.StartSequence(Blink(&s));  // a thousand running sequences too
    }
    // One frame outside the timed loop keeps the first frame's one-off work out of the figure.
    rt.Frame(1.0 / 60);
    for (auto _ : state) rt.Frame(1.0 / 60);
    state.counters["objects"] = 10000;
}
BENCHMARK(BM_FrameWith10000TickingObjects)->Unit(benchmark::kMicrosecond);

// Writes a scene of spinners in rows of 100 and returns the asset root, which the caller must
// delete. Object 4321, for example, gets position (21, 0, 43), yaw 1 and speed 2. The stream is
// closed on return, so the file is complete before a load reads it.
std::filesystem::path WriteBigScene(int objects) {
    auto root = std::filesystem::temp_directory_path() / ("ruveva-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "scenes");
    std::ofstream out(root / "scenes" / "1-big.json");
    out << "{\"objects\": [";
    for (int i = 0; i < objects; ++i) {
        out << (i ? "," : "") << "{\"name\": \"o" << i << "\", \"id\": \"o" << i << "\", \"position\": [" << i % 100
            << ", 0, " << i / 100 << "], \"rotation\": [0, " << i % 360
            << ", 0], \"components\": [{\"type\": \"Spinner\", \"speed\": " << i % 7 << "}]}";
    }
    out << "]}";
    return root;
}

void BM_LoadSceneWith5000Objects(benchmark::State& state) {
    pf::Log::SetEchoToStderr(false);
    // The scene file names its components by type, so "Spinner" has to be registered before the
    // load.
    pf::ComponentRegistry::Register<Spinner>("Spinner");
    auto root = WriteBigScene(5000);
    pf::RuntimeOptions options;
    options.assetDir = root;
    pf::Runtime rt(options);
    for (auto _ : state) {
        if (!rt.LoadSceneNow(1)) state.SkipWithError("the scene did not load");
    }
    state.counters["objects"] = static_cast<double>(rt.world().objectCount());
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadSceneWith5000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
