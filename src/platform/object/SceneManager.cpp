/*
 * Maps scene indices to data files and carries a load request to the end of the frame. ScanFolder
 * fills the table, and LoadScene only notes an index found in it. TakePending hands that index
 * over once, Build passes it with its file to the builder, and FireLoaded tells the handlers.
 * These steps do not call one another, so the caller has to run them in order.
 */
#include "platform/object/SceneManager.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/object/Component.h"

namespace pf {
namespace {
SceneManager gFallbackScenes;
SceneManager* gCurrentScenes = &gFallbackScenes;

// "12.json" or "12-attic.json" -> 12; -1 otherwise.
int IndexOfFileName(const std::string& name) {
    if (name.size() < 6 || name.substr(name.size() - 5) != ".json") return -1;
    std::size_t digits = 0;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
    // At most four digits, so std::stoi below cannot overflow.
    if (digits == 0 || digits > 4) return -1;
    char after = name[digits];
    if (after != '.' && after != '-') return -1;
    return std::stoi(name.substr(0, digits));
}
}  // namespace

SceneManager& SceneManager::Current() { return *gCurrentScenes; }
// Null brings back the fallback, so Current() has a manager to return.
void SceneManager::SetCurrent(SceneManager* m) { gCurrentScenes = m ? m : &gFallbackScenes; }

void SceneManager::ScanFolder(const std::filesystem::path& folder) {
    files_.clear();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        int index = IndexOfFileName(entry.path().filename().string());
        if (index < 0) continue;
        // The first file met keeps the index, and directory iteration has no set order.
        if (files_.count(index)) {
            Log::Error("Two scene files for index " + std::to_string(index) + ": " +
                       files_[index].string() + " and " + entry.path().string());
            continue;
        }
        files_[index] = entry.path();
    }
    if (ec) Log::Error("Cannot read the scenes folder " + folder.string() + ": " + ec.message());
}

std::filesystem::path SceneManager::FileOf(int index) const {
    auto it = files_.find(index);
    return it == files_.end() ? std::filesystem::path() : it->second;
}

void SceneManager::LoadScene(int index) {
    if (!HasScene(index)) {
        Log::Error("There is no scene with index " + std::to_string(index));
        return;
    }
    // A later request in the same frame replaces this one.
    pending_ = index;
}

int SceneManager::AddLoadedHandler(Component* owner, LoadedHandler handler) {
    int id = nextHandlerId_++;
    // The separate flag tells a handler that never had an owner from one whose owner was
    // destroyed, as both hold an empty Ref.
    handlers_.push_back({id, owner != nullptr, Ref<Component>(owner), std::move(handler)});
    return id;
}

void SceneManager::RemoveLoadedHandler(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

bool SceneManager::TakePending(int& index) {
    if (pending_ < 0) return false;
    index = pending_;
    pending_ = -1;
    return true;
}

bool SceneManager::Build(int index, std::vector<SceneObject*>& stagedRoots) {
    if (!builder_) {
        Log::Error("No scene builder is set up");
        return false;
    }
    return builder_(index, FileOf(index), stagedRoots);
}

void SceneManager::FireLoaded(int index) {
    // Handlers added while firing wait for the next load.
    std::vector<int> ids;
    // Handlers may add or remove others while running, which would invalidate iterators, so each
    // is looked up again by id.
    for (const Handler& h : handlers_) ids.push_back(h.id);
    for (int id : ids) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const Handler& h) { return h.id == id; });
        if (it == handlers_.end()) continue;
        if (it->hasOwner && !it->owner) {
            handlers_.erase(it);
            continue;
        }
        LoadedHandler fn = it->fn;  // a handler may remove itself
        fn(index);
    }
}

}  // namespace pf
