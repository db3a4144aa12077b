/*
 * Lets tests see the order of lifecycle callbacks and work on throwaway asset files. Several
 * recorders can share one journal, so the callbacks of different objects form a single sequence to
 * compare.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"

namespace pf::test {

// Writes each lifecycle callback it gets into a shared journal, as "<name>.<callback>".
class Recorder : public Component {
public:
    Recorder() = default;
    Recorder(std::vector<std::string>* j, std::string l) : journal(j), label(std::move(l)) {}

    // Not owned: it must outlive the component, since OnDestroy still writes to it. When null,
    // nothing is noted.
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void Note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnFirstTick() override { Note("first"); }
    void OnFrameTick() override { Note("frame"); }
    void OnPhysicsTick() override { Note("physics"); }
    void OnLateTick() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
};

// Journal and label go through the constructor because the create and enable callbacks are already
// noted during this call.
inline Recorder& AddRecorder(SceneObject& o, std::vector<std::string>& journal, std::string label) {
    return o.AddComponent<Recorder>(&journal, std::move(label));
}

// A fresh assets folder with scenes/ and templates/ for a test.
class TempAssets {
public:
    TempAssets();
    ~TempAssets();
    const std::filesystem::path& root() const { return root_; }
    // Replaces the file if it exists; the path is taken from root().
    void Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path root_;
};

}  // namespace pf::test
