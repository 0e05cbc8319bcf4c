/*
 * Binds animation tracks to the numbers of a flat pose and writes finished poses back to the
 * scene. Construction gives each distinct channel one slot, shared by the clips that drive it, and
 * records how the objects stand as the rest. A caller then copies the rest pose, samples and
 * blends clips into the copy and applies it. Slots mean the same thing in every pose of one rig,
 * so a pose must not be carried over to another rig.
 */
#include "engine/animation/Rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

namespace Engine {
namespace {

// The order is a contract: ApplyJoint reads position at offset 0, angles at 3 and scale at 6, and
// JointOf lays out its neutral values to match.
constexpr std::array<std::string_view, 9> JointSlots{"x", "y", "z", "rx", "ry", "rz", "sx", "sy", "sz"};

// The two functions hold a plain reference to the object, so they may run only while it lives.
// Apply tests the owner for that reason.
AnimatedProperty ActivityOf(SceneObject& object) {
    return {[&object] { return object.ActiveSelf(); }, [&object](float value) { object.SetActive(value >= 0.5f); }};
}

}  // namespace

Rig::Rig(SceneObject& root, Clips clips) : _clips(std::move(clips)) {
    // Remembers failures too: an optional node that is missing is stored as an empty slot, so its
    // channel is looked up once and its tracks are left out.
    std::map<Channel, std::optional<size_t>> slots;
    for (const auto& clip : _clips) {
        std::vector<BoundTrack>& bound = _tracksByClip.emplace_back();
        for (const AnimationTrack& track : clip->Tracks) {
            const auto [entry, isNew] = slots.try_emplace(track.Channel);
            if (isNew) entry->second = Bind(root, track.Channel, clip->Name);
            if (const auto slot = entry->second) {
                // When two tracks of one clip drive the same channel, the first may replace the
                // value and the second has to combine with it.
                const bool isFirst = std::ranges::find(bound, *slot, &BoundTrack::Slot) == bound.end();
                bound.push_back({&track, *slot, track.Channel.Kind(), isFirst});
            }
        }
    }
    // The nodes found are dropped; the lookup is there so that a missing event node throws now and
    // not in the middle of play.
    for (const auto& clip : _clips) {
        for (const AnimationEvent& event : clip->Events) FindNode(root, event.Node, clip->Name);
    }
    // The objects stand in the rest pose now, so the first Apply writes only what departs from it.
    _applied = _rest;
}

Ref<SceneObject> Rig::FindNode(SceneObject& root, std::string_view node, std::string_view user) {
    const bool isOptional = node.ends_with('?');
    if (isOptional) node.remove_suffix(1);
    if (node == ".") return root;

    Ref<SceneObject> found;
    root.Search(Inactive::Include, [&](SceneObject& parent) { return (found = parent.Find(node)).IsSet(); });
    if (found || isOptional) return found;
    throw ContentError(fmt::format("{} needs a node '{}' under '{}'", user, node, root.Name()));
}

// Moves each slot by the weight, so 2 towards 6 at 0.25 gives 3. From 1 upwards the target is
// copied, never overshot. Both poses must come from the same rig.
void Rig::Blend(Pose& pose, const Pose& target, float weight) {
    for (size_t i = 0; i < pose.size(); ++i)
        pose[i] = weight >= 1 ? target[i] : LerpUnclamped(pose[i], target[i], weight);
}

void Rig::Sample(int clip, float phase, Layering layering, Pose& pose) const {
    for (const BoundTrack& bound : _tracksByClip[clip]) {
        const float value = bound.Track->Evaluate(phase);
        const bool replaces = bound.IsFirst && layering == Layering::Override;
        pose[bound.Slot] = replaces ? value : Combine(bound.Kind, pose[bound.Slot], value);
    }
}

void Rig::Apply(const Pose& pose) {
    for (const Joint& joint : _joints) ApplyJoint(joint, pose);
    for (const Property& property : _properties) {
        const float value = pose[property.Slot];
        // Comparing with the last applied value, not the live one, leaves a change made by other
        // code alone until the animated value moves.
        if (value != _applied[property.Slot] && property.Owner)
            property.Set(Combine(property.Kind, property.Rest, value));
    }
    _applied = pose;
}

std::optional<size_t> Rig::Bind(SceneObject& root, const Channel& channel, std::string_view clipName) {
    const Ref<SceneObject> node = FindNode(root, channel.Node, clipName);
    if (!node) return std::nullopt;
    if (channel.Property == "active") return AddProperty(*node, channel, ActivityOf(*node));

    // Components are asked before the joint names, so one that offers a property called "x" takes
    // it over from the position.
    for (const auto& component : node->Components()) {
        auto* animatable = dynamic_cast<IAnimatable*>(component.get());
        if (auto property = animatable ? animatable->FindAnimatedProperty(channel.Property) : AnimatedProperty{}) {
            return AddProperty(*component, channel, std::move(property));
        }
    }
    const auto* slot = std::ranges::find(JointSlots, channel.Property);
    // With a joint whose first slot is 9, "ry" has index 4 and lands in slot 13.
    if (slot != JointSlots.end()) return JointOf(*node).FirstSlot + (slot - JointSlots.begin());
    throw ContentError(
        fmt::format("{} drives '{}', which nothing on '{}' has", clipName, channel.Property, node->Name()));
}

size_t Rig::AddProperty(Object& owner, const Channel& channel, AnimatedProperty property) {
    const float rest = property.Get();
    _properties.push_back({owner, _rest.size(), channel.Kind(), rest, std::move(property.Set)});
    // A channel that has a neutral value rests at it; one without rests at the value just read
    // from the property.
    _rest.push_back(channel.Neutral().value_or(rest));
    return _properties.back().Slot;
}

// The reference holds only until the next joint is added, since that may move the vector's
// storage.
const Rig::Joint& Rig::JointOf(SceneObject& object) {
    const auto found = std::ranges::find_if(_joints, [&](const Joint& joint) { return joint.Object.Get() == &object; });
    if (found != _joints.end()) return *found;

    _joints.push_back({object, _rest.size(), object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
    // Position and angles are offsets from the captured pose and scale is a factor, hence zeros
    // and then ones.
    _rest.insert(_rest.end(), {0, 0, 0, 0, 0, 0, 1, 1, 1});
    return _joints.back();
}

void Rig::ApplyJoint(const Joint& joint, const Pose& pose) const {
    const auto changed = [&](size_t offset) -> std::optional<Vector3> {
        const auto read = [first = joint.FirstSlot + offset](const Pose& from) {
            return Vector3{from[first], from[first + 1], from[first + 2]};
        };
        return read(pose) != read(_applied) ? std::optional(read(pose)) : std::nullopt;
    };
    const auto move = changed(0), turn = changed(3), scale = changed(6);
    SceneObject* object = joint.Object.Get();
    if (!object || !(move || turn || scale)) return;

    // Each group of three is written whole or not at all. If only "rx" changed, the rotation is
    // rebuilt from all three angles while position and scale keep what the object has now.
    object->SetLocalPose(move ? joint.Position + *move : object->LocalPosition(),
                         turn ? joint.Rotation * Quaternion::Euler(*turn) : object->LocalRotation(),
                         scale ? joint.Scale * *scale : object->LocalScale());
}

}  // namespace Engine
