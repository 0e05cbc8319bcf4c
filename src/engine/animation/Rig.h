#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/IAnimatable.h"

namespace Engine {

/// Clips bound to the objects under one root, whose pose at that moment is the rest pose.
class Rig {
public:
    /// One number for each bound channel.
    using Pose = std::vector<float>;
    using Clips = std::vector<std::shared_ptr<const AnimationClip>>;

    enum class Layering { Override, Add };

    /// Throws a `ContentError` that names the clip and the node when a node or property is missing.
    Rig(SceneObject& root, Clips clips);

    /// The root for ".", else the first descendant of that name, followed down any path. Unset when a name that ends in
    /// "?" is missing; any other is a `ContentError` that names the user.
    static Ref<SceneObject> FindNode(SceneObject& root, std::string_view node, std::string_view user);

    static void Blend(Pose& pose, const Pose& target, float weight);

    const Pose& RestPose() const { return _rest; }

    /// Changes the channels that the clip drives, and no others.
    void Sample(int clip, float phase, Layering layering, Pose& pose) const;

    /// Touches only what differs from the pose applied last.
    void Apply(const Pose& pose);

private:
    /// An object whose position, angles and scale take nine slots in a row.
    struct Joint {
        Ref<SceneObject> Object;
        size_t FirstSlot = 0;
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale;
    };

    struct Property {
        Ref<Object> Owner;
        size_t Slot = 0;
        Channel::Kinds Kind = Channel::Kinds::Absolute;
        float Rest = 0;
        std::function<void(float)> Set;
    };

    struct BoundTrack {
        const AnimationTrack* Track = nullptr;
        size_t Slot = 0;
        Channel::Kinds Kind = Channel::Kinds::Absolute;
        /// The clip's first track on this slot.
        bool IsFirst = false;
    };

    std::optional<size_t> Bind(SceneObject& root, const Channel& channel, std::string_view clipName);
    size_t AddProperty(Object& owner, const Channel& channel, AnimatedProperty property);
    const Joint& JointOf(SceneObject& object);
    void ApplyJoint(const Joint& joint, const Pose& pose) const;

    Clips _clips;
    std::vector<std::vector<BoundTrack>> _tracksByClip;
    std::vector<Joint> _joints;
    std::vector<Property> _properties;
    Pose _rest;
    Pose _applied;
};

}  // namespace Engine
