/*
 * Gives tests a component that leaves a trace of its life. The hooks from creation to quitting go
 * through Note, which appends to one journal shared by all probes, so the order of hooks across
 * objects can be compared. Note then runs the action stored under that hook's name. Configure
 * registers the fields that a template can fill in.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb {

/// Writes every hook into a journal as "<object> <hook>", and runs what a test has hung on it.
class Probe : public Component {
public:
    static inline std::vector<std::string> journal;

    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    void Configure(Fields& field) override {
        field("number", number);
        field("partner", partner);
        field("marks", marks);
        field("generates", generates);
    }

    void Note(const std::string& hook) {
        journal.push_back(Owner().Name() + ' ' + hook);
        // extract takes the entry out before the action runs, so an action may hang a new one
        // under the same name for the next time.
        if (const auto action = on.extract(hook)) action.mapped()();
    }

    std::map<std::string, std::function<void()>> on;  // each runs once
    int number = 0;
    Handle<Probe> partner;
    std::vector<Handle<Object>> marks;
    std::string generates;
    bool hadPartnerWhenCreated = false;

private:
    void OnBuild() override {
        // Writes no journal line. Other fields may refer to the child by name, as it is made
        // before references are resolved.
        if (!generates.empty()) Object::Create(generates, &Owner());
    }

    void OnCreated() override {
        hadPartnerWhenCreated = partner != nullptr;
        Note("created");
    }

    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnBackground() override { Note("background"); }
    void OnForeground() override { Note("foreground"); }
    void OnQuit() override { Note("quit"); }
};

}  // namespace wb
