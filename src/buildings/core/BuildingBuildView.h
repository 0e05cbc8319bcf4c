#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Borea {

class ActivityView;

/// The scaffold of a building under construction.
class BuildingBuildView final : public Component {
public:
    /// The scaffold animator's flag.
    static constexpr std::string_view ConstructKey = "Construct";

    void Describe(Fields& field) override;

    Borea::ActivityView& ActivityView() const { return *_activityView; }

    /// The start effect plays only for a construction that begins before the player's eyes, not `fromStart`.
    void SetBuildStateEnabled(bool enabled, bool fromStart);

private:
    Ref<Borea::ActivityView> _activityView;
    Ref<SceneObject> _buildFxRoot;
    Ref<SceneObject> _buildAppearFxRoot;
    Ref<Animator> _frameAnimator;
};

}  // namespace Borea
