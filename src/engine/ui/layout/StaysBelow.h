#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace Engine {

class RectTransform;

/// Put on a piece of interface that shares its parent with another, which stands above it: while the other grows down
/// over it, as a list unfolds, it moves down to stay `gap` below the other and what hangs from it, such as the
/// button that folds the list; it comes back as the other shrinks.
class StaysBelow final : public Component {
public:
    void Describe(Fields& field) override;

private:
    void LateUpdate() override;
    void OnDisable() override;
    /// Where the lowest of the other and its children ends, in the parent's units; none while nothing of it shows.
    std::optional<float> BottomOfAbove() const;

    Ref<RectTransform> _above;
    /// In the parent's units.
    float _gap = 24;
    /// Where the layout put it, to which it comes back.
    std::optional<Vector2> _resting;
    std::optional<Vector2> _placed;
};

}  // namespace Engine
