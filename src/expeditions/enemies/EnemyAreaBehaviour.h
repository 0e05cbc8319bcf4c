#pragma once

#include <string>
#include <vector>

#include "base/Subject.h"
#include "model/enemies/EnemyArea.h"
#include "model/enemies/EnemyEntry.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class BoxCollider;
}

namespace Borea {

class EnemyBehaviour;
class IAssetsService;
class IVirtualTimeService;

/// A box where wolves live while its record is in the world. It tops itself up to its row's maximum, makes a wolf for
/// each of its enemy records, schedules a respawn for each kill and releases the respawns that are due.
/// An area without a usable row (none for the level, no kinds, no template) stays empty and says so once.
class EnemyAreaBehaviour final : public StoreBehaviour {
public:
    /// Seconds between two looks for due respawns.
    static constexpr double IntervalLoopDuration = 0.5;

    void Describe(Fields& field) override;

    const std::string& Id() const { return _id; }
    /// Its live wolves, in creation order: none that is dying or gone.
    std::vector<Ref<EnemyBehaviour>> Enemies() const;

private:
    void OnInitialized() override;

    /// Whether the area can have wolves; it warns the first time that it cannot.
    bool Usable();
    std::string PickTypeId() const;
    void OnAreaChanged(const Shared<EnemyArea>& area);
    void TopUp(const EnemyArea& area);
    void Materialise();
    void CreateEnemy(const Shared<Enemy>& enemy, int index);
    void OnKill(const Ref<EnemyBehaviour>& wolf);
    void CheckRespawns();

    std::string _id;
    Ref<Engine::BoxCollider> _area;
    Service<IAssetsService> _assetsService;
    Service<IVirtualTimeService> _timeService;

    Shared<EnemyAreaEntry> _areaOpt;
    std::vector<Ref<EnemyBehaviour>> _enemies;
    ReactiveProperty<Shared<EnemyArea>> _areaProperty;
    bool _warned = false;
};

}  // namespace Borea
