#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {

/// What every probe of the running application has been told, as "<object> <callback>".
struct ProbeTrace : std::vector<std::string> {
    static std::vector<std::string> Take() { return std::exchange(App().Instance<ProbeTrace>(), {}); }
};

BOREA_ENUM(ProbeMood, Calm, VeryCross);

/// A component that records its callbacks and has a field of each kind.
class Probe : public Component {
public:
    void Describe(Fields& field) override {
        field("id", Id);
        field("level", Level);
        field("mood", Mood);
        field("tint", Tint);
        field("others", Others);
        field.Optional("target", Target);
        field.Optional("spawn", Spawn);
    }

    std::string Id;
    int Level = 1;
    ProbeMood Mood = ProbeMood::Calm;
    Color Tint;
    std::vector<Ref<Probe>> Others;
    Ref<SceneObject> Target;
    Template Spawn;

    /// Runs inside each callback, with its name.
    std::function<void(std::string_view)> Reaction;

private:
    void Awake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("step"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& callback) {
        App().Instance<ProbeTrace>().push_back(Owner().Name() + " " + callback);
        if (Reaction) Reaction(callback);
    }
};

}  // namespace Engine
