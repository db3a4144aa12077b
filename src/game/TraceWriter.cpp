/*
 * Turns the state of the running game into one text line per frame and appends it to the trace
 * file. AttachTo creates the writer and registers a frame observer; each call goes through
 * WriteFrame to FrameLine, which joins the player, HUD, monster and item parts. Those parts only
 * read the shared controllers and print a fixed fallback for whatever is absent, so the keys stay
 * the same in every frame. The first failure sets failed_, which ends writing for good and marks
 * the run as failed.
 */
#include "game/TraceWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "hud/UiController.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "monster/AiController.h"
#include "monster/Ruveva.h"
#include "platform/object/SceneManager.h"
#include "platform/app/AppRunner.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "player/PlayerLook.h"
#include "player/PlayerVitals.h"
#include "story/UiRadio.h"

namespace rv {

namespace {

// The pattern must take exactly one double; a result past 63 characters is cut short.
std::string Format(const char* pattern, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

std::string PlayerPart() {
    const PlayerController* hub = PlayerController::main.get();
    if (!hub) return "pos=- yaw=- pitch=- sanity=- fortune=-";
    const pf::Vec3 p = hub->transform().position();
    std::string line = "pos=" + Format("%.3f", p.x) + "," + Format("%.3f", p.y) + "," + Format("%.3f", p.z);
    const PlayerLook* look = hub->playerLookComponent.get();
    // The look's rotX is the yaw and its rotY the pitch. Without a look only these two turn to
    // dashes.
    line += look ? " yaw=" + Format("%.2f", look->rotX) + " pitch=" + Format("%.2f", look->rotY) : " yaw=- pitch=-";
    const PlayerVitals* vitals = hub->playerVitalsComponent.get();
    line += vitals ? " sanity=" + Format("%.2f", vitals->currentSanity) + " fortune=" + std::to_string(vitals->currentFortune)
                   : " sanity=- fortune=-";
    return line;
}

std::string Showing(const pf::Ref<pf::Text>& text) {
    // activeInHierarchy also covers a hidden parent: a text whose panel is switched off counts as
    // not showing.
    if (!text || !text->object().activeInHierarchy()) return "";
    return text->text();
}

std::string HudPart() {
    const UiController* ui = UiController::ui.get();
    if (!ui) return R"(key="" generic="" inventory="" tutorial="" subtitle="")";
    const UiRadio* radio = ui->uiRadio.get();
    return "key=" + TraceWriter::Quote(Showing(ui->uiKeyPrompt)) +
           " generic=" + TraceWriter::Quote(Showing(ui->uiGenericPrompt)) +
           " inventory=" + TraceWriter::Quote(Showing(ui->uiInventoryPrompt)) +
           " tutorial=" + TraceWriter::Quote(Showing(ui->uiTutorialText)) +
           " subtitle=" + TraceWriter::Quote(radio ? Showing(radio->textDialogueDisplay) : std::string());
}

// The active scene and the level's Ruveva: where it stands (while switched on), whether it is seen
// this tick, and whether it holds the player.
std::string MonsterPart() {
    std::string line = "scene=" + std::to_string(pf::SceneManager::ActiveIndex());
    const Ruveva* ruveva = AiController::ai ? AiController::ai->ruveva.get() : nullptr;
    if (ruveva && ruveva->object().activeInHierarchy()) {
        const pf::Vec3 p = ruveva->transform().position();
        line += " ruveva=" + Format("%.3f", p.x) + "," + Format("%.3f", p.y) + "," + Format("%.3f", p.z);
    } else {
        line += " ruveva=-";
    }
    line += ruveva && ruveva->isBeenLookedAt ? " seen=1" : " seen=0";
    const PlayerController* hub = PlayerController::main.get();
    line += hub && hub->beingGrabbedByRuveva ? " grabbed=1" : " grabbed=0";
    return line;
}

// The eight inventory slots by item name, joined by commas, an empty slot as nothing
// ("Lobby Key,,Valve,,,,,"); "" without an inventory.
std::string ItemsPart() {
    std::string names;
    if (const Inventory* inventory = Inventory::main.get()) {
        for (std::size_t slot = 0; slot < inventory->items.size(); ++slot) {
            // The comma goes before every slot but the first, filled or not, so eight slots give
            // seven commas and a name's place tells its slot.
            if (slot > 0) names += ',';
            if (const Item* item = inventory->items[slot].get()) names += item->itemName;
        }
    }
    return "items=" + TraceWriter::Quote(names);
}

}  // namespace

TraceWriter::TraceWriter(const std::string& path) : path_(path) {
    // Cleared so that Fail can't report a reason left over from an earlier call.
    errno = 0;
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_.is_open()) Fail("cannot be opened");
}

void TraceWriter::AttachTo(pf::AppRunner& runner, const std::string& path) {
    if (path.empty()) return;
    // The observer's copy of this shared pointer keeps the writer, and so the file, alive after
    // the function returns.
    auto trace = std::make_shared<TraceWriter>(path);
    // A writer that failed to open is still registered; its WriteFrame returns false without
    // logging again.
    if (trace->failed_) runner.MarkFailed();
    runner.AddFrameObserver([trace, &runner](pf::Runtime&, long long frame) {
        if (!trace->WriteFrame(frame)) runner.MarkFailed();
    });
}

void TraceWriter::Fail(const std::string& what) {
    // Read first, because logging or closing the file may change errno.
    const std::string reason = errno != 0 ? std::string(": ") + std::strerror(errno) : std::string();
    pf::Log::Error("The trace file " + path_ + " " + what + reason + "; the trace stops");
    failed_ = true;
    if (out_.is_open()) out_.close();
}

std::string TraceWriter::Quote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        // A quote or backslash gets a backslash in front and is then added below, so a"b becomes
        // "a\"b".
        if (c == '"' || c == '\\') quoted += '\\';
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::string TraceWriter::FrameLine(long long frame) {
    return "frame=" + std::to_string(frame) + " time=" + Format("%.3f", pf::Time::time()) + " " + PlayerPart() + " " +
           HudPart() + " " + MonsterPart() + " " + ItemsPart();
}

bool TraceWriter::WriteFrame(long long frame) {
    if (failed_) return false;
    errno = 0;
    out_ << FrameLine(frame) << '\n';
    // Flushing every frame brings a write error to light on the frame it hits, while errno still
    // belongs to it.
    out_.flush();
    if (!out_) Fail("could not be written at frame " + std::to_string(frame));
    return !failed_;
}

}  // namespace rv
