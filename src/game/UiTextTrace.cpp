/*
 * Writes the visible UI texts of each frame to a file, as a line built by FrameLine. AttachTo
 * registers an observer that owns the writer and passes it the frame number and the run's world.
 * Quoting is shared with TraceWriter, so both traces can be read by the same rules.
 */
#include "game/UiTextTrace.h"

#include <memory>

#include "game/TraceWriter.h"
#include "platform/app/AppRunner.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace rv {

namespace {
constexpr float kVisibleAlpha = 0.01f;
}

UiTextTrace::UiTextTrace(const std::string& path) : out_(path, std::ios::out | std::ios::trunc) {
    // Logged once, here: WriteFrame returns quietly while the file is not open.
    if (!out_.is_open()) pf::Log::Error("Cannot write the UI text trace file " + path);
}

void UiTextTrace::AttachTo(pf::AppRunner& runner, const std::string& path) {
    if (path.empty()) return;
    auto trace = std::make_shared<UiTextTrace>(path);
    runner.AddFrameObserver([trace](pf::Runtime& rt, long long frame) { trace->WriteFrame(frame, rt.world()); });
}

std::string UiTextTrace::FrameLine(long long frame, const pf::World& world) {
    std::string line = "frame=" + std::to_string(frame);
    for (const pf::Text* text : world.FindComponents<pf::Text>()) {
        if (!text->isActiveAndEnabled() || text->text().empty()) continue;
        // The group alpha counts because a text can be opaque itself and still sit in a faded-out
        // group.
        const float groupAlpha = pf::CanvasGroup::EffectOn(text->object()).alpha;
        if (text->DrawnColor(groupAlpha).a <= kVisibleAlpha) continue;
        line += ' ';
        line += TraceWriter::Quote(text->text());
    }
    return line;
}

void UiTextTrace::WriteFrame(long long frame, const pf::World& world) {
    if (!out_.is_open()) return;
    out_ << FrameLine(frame, world) << '\n';
    out_.flush();
}

}  // namespace rv
