#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Subject.h"
#include "presentation/render/RenderProviders.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class EnemyAreaBehaviour;

/// The director of a world's enemy areas. It adds and removes them as the quest line moves on, and finds the wolves
/// nearest to the character for the camera and the pointers.
class EnemiesBehaviour final : public StoreBehaviour, public IEnemiesProvider {
public:
    void Describe(Fields& field) override;

    std::vector<std::string> AllAreaIds() const;
    /// All wolves of all areas, nearest first, whatever the type. Always a list.
    std::optional<RenderObjects> TryFindNearest(EnemyType type, int count) override;

private:
    void OnInitialized() override;
    /// Walks the areas one a frame.
    Task<> OnActiveQuestChanged(std::optional<std::string> questId);

    std::vector<Ref<EnemyAreaBehaviour>> _areas;
    /// None until the first world.
    ReactiveProperty<std::optional<std::string>> _activeQuestIdProperty;
};

}  // namespace Borea
