#pragma once

#include <functional>
#include <map>

#include "model/character/Tool.h"
#include "model/collectables/CollectableType.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

/// Hides the one-off pickups that the player has, or has had and used.
class CollectBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Carried, or sown on a field.
    static bool HasCornSeeds(const World& world);
    /// Carried, or used to free the shaman.
    static bool HasKey(const World& world);

private:
    void OnInitialized() override;

    template <class Type>
    void HideWhen(const std::map<Type, Ref<SceneObject>>& rows, Type type, std::function<bool(const World&)> isOwned);

    std::map<ToolType, Ref<SceneObject>> _tools;
    std::map<CollectableType, Ref<SceneObject>> _collectables;
};

}  // namespace Borea
