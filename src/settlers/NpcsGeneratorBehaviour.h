#pragma once

#include <optional>
#include <vector>

#include "base/Random.h"
#include "engine/scene/templates/Template.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "settlers/NpcsBehaviour.h"

namespace Borea {

class IExpeditionsService;
struct ParamsWrapper;

/// The settlers of an expedition locality. Before the scene's own settlers are built it creates one for each settler
/// that the level's rescue objectives ask for, at a free spawn point, or in the cage that stands there.
class NpcsGeneratorBehaviour final : public NpcsBehaviour {
public:
    void Describe(Fields& field) override;

    const std::vector<Ref<SceneObject>>& Points() const { return _points; }
    NpcState GeneratedState() const { return _state; }

protected:
    void OnInitialized() override;

private:
    void Generate(NpcType type, int index);

    Template _template;
    NpcState _state = NpcState::Frozen;
    std::vector<Ref<SceneObject>> _points;
    Service<IExpeditionsService> _expeditionsService;
    std::vector<Ref<SceneObject>> _occupied;
};

inline namespace NpcsGeneratorRules {

/// "villager-foreststeams-2-2": the kind, the locality, the level and the running number from 1.
std::string GeneratedNpcId(NpcType type, LocalityType locality, int level, int index);

/// The level whose rescues are generated: with a quest, only its variant; otherwise the first entry.
Shared<ExpeditionLevel> GeneratedLevel(const ParamsWrapper& params, LocalityType locality, int level,
                                       const std::string* questId);

/// A point that is not occupied yet, at random; when all are, any at random. None without points.
std::optional<std::size_t> PickSpawnPoint(std::size_t count, const std::vector<std::size_t>& occupied, Random& random);

}  // namespace NpcsGeneratorRules

}  // namespace Borea
