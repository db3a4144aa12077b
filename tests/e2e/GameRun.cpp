/*
 * Runs the game inside the test process and keeps what it wrote and did. The constructor makes an
 * empty folder, Options points saves, settings and trace into it, and Run fills the samples
 * through a frame observer. The folder lasts as long as the object, so a second Run finds the
 * saves of the first.
 */
#include "e2e/GameRun.h"

#include <fstream>

#include <unistd.h>

#include "game/GameSetup.h"
#include "hud/UiController.h"
#include "platform/app/AppRunner.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"

namespace rvtest {

namespace fs = std::filesystem;

// The process id keeps test programs running at the same time apart. Two live objects of one name
// in one process would share the folder, and the later would empty it.
GameRun::GameRun(const std::string& name)
    : root_(fs::temp_directory_path() / ("rv-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "config");
}

GameRun::~GameRun() {
    // The overload with an error code reports a failed removal without throwing, and a throw from
    // a destructor would end the program. Links to the game's assets go without their targets
    // being touched.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

pf::AppOptions GameRun::Options(int scene, long long frames, const std::string& script) const {
    pf::AppOptions o;
    o.headless = true;
    o.startScene = scene;
    o.frames = frames;
    o.inputScript = script;
    o.dataDir = (root_ / "data").string();
    o.configDir = (root_ / "config").string();
    o.trace = (root_ / "trace.txt").string();
    return o;
}

namespace {

// The scene index a scene file is named by ("10-continue.json" is 10).
std::string SceneIndexOf(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.substr(0, name.find_first_not_of("0123456789"));
}

}  // namespace

// The scenes folder is a real one filled with single links, so one file can be swapped; the other
// entries are linked whole. Call this once per object, since making a link that already exists
// throws.
std::string GameRun::AssetsWith(const std::vector<fs::path>& extraScenes) const {
    const fs::path game = RUVEVA_SOURCE_DIR "/assets";
    const fs::path assets = root_ / "assets";
    fs::create_directories(assets / "scenes");
    for (const auto& entry : fs::directory_iterator(game))
        if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
    // A given scene stands in for the game's own scene of the same index.
    auto replaced = [&](const fs::path& scene) {
        // Indices are compared as text: an extra "98-hostile.json" displaces a scene file whose
        // leading digits are exactly 98.
        for (const fs::path& extra : extraScenes)
            if (SceneIndexOf(extra) == SceneIndexOf(scene)) return true;
        return false;
    };
    for (const auto& entry : fs::directory_iterator(game / "scenes"))
        if (!replaced(entry.path())) fs::create_symlink(entry.path(), assets / "scenes" / entry.path().filename());
    for (const fs::path& scene : extraScenes) fs::create_symlink(scene, assets / "scenes" / scene.filename());
    return assets.string();
}

int GameRun::Run(const pf::AppOptions& options) {
    // Samples of an earlier run go, so a test that still needs them must copy them first.
    samples.clear();
    rv::GameSetup setup(options);
    pf::AppRunner runner(options);
    setup.Attach(runner);
    runner.AddFrameObserver([this](pf::Runtime& rt, long long frame) {
        PlayerSample s;
        s.frame = frame;
        if (rv::PlayerController* hub = rv::PlayerController::main.get()) {
            s.hasPlayer = true;
            s.position = hub->transform().position();
            if (const rv::PlayerLook* look = hub->playerLookComponent.get()) {
                s.yaw = look->rotX;
                s.pitch = look->rotY;
            }
        }
        if (rv::UiController* ui = rv::UiController::ui.get())
            if (ui->uiGenericPrompt && ui->uiGenericPrompt->object().activeInHierarchy())
                s.prompt = ui->uiGenericPrompt->text();
        // Stored before the test's own observer is called, which can therefore read the current
        // frame from samples.back().
        samples.push_back(s);
        if (observe) observe(rt, frame);
    });
    return runner.Run();
}

std::vector<std::string> GameRun::TraceLines() const {
    std::ifstream in(root_ / "trace.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace rvtest
