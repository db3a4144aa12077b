/*
 * Gives a test a runtime with scripted input installed, plus raw pointers for pushing events and
 * reading state.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/runtime/Runtime.h"

namespace pf::test {

// A headless runtime whose input comes from a script; frames last 1/60 s.
struct InputRig {
    explicit InputRig(const std::string& script = "", InputOptions options = {}) {
        auto src = std::make_unique<ScriptedInputSource>();
        src->AddScript(script, "test");
        // Must be taken before the move below empties src; use it only while rt lives.
        source = src.get();
        input = &rt.AddSubsystem(std::make_unique<Input>(std::move(src), options));
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) rt.Frame(1.0 / 60.0);
    }

    Runtime rt;
    ScriptedInputSource* source = nullptr;
    Input* input = nullptr;
};

}  // namespace pf::test
