/*
 * Keeps one area stocked with wolves by comparing its record in the world with its row in the
 * configuration. A change of the record reaches OnAreaChanged, which adds the missing enemy
 * records and then makes a wolf for each record that has none. A kill adds a dated respawn to the
 * area's record, and a timer trades each due respawn for a new enemy record. The world holds the
 * counts; _enemies holds just the scene objects that stand for its records.
 */
#include "expeditions/enemies/EnemyAreaBehaviour.h"

#include "base/Random.h"
#include "base/Sequences.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "expeditions/enemies/EnemyBehaviour.h"
#include "expeditions/enemies/EnemyRules.h"
#include "framework/params/IParamsService.h"
#include "model/actions/ExpeditionActions.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "presentation/catalogues/IAssetsService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

void EnemyAreaBehaviour::Describe(Fields& field) {
    field("id", _id);
    field("area", _area);
    field.Inject("_assetsService", _assetsService);
    field.Inject("_timeService", _timeService);
}

std::vector<Ref<EnemyBehaviour>> EnemyAreaBehaviour::Enemies() const {
    return Filter(_enemies, [](const Ref<EnemyBehaviour>& wolf) { return wolf && !wolf->IsDead(); });
}

void EnemyAreaBehaviour::OnInitialized() {
    if (!_areaOpt) {
        // The row is chosen for the level at this moment and then kept, so a later change of level
        // does not replace it here.
        _areaOpt =
            EnemyRules::FindAreaEntry(OrBlank(Params().Current<ParamsWrapper>()->Enemies), _id, State()->Level());
    }
    Subscribe(this, [this](const Shared<World>& world) {
        _areaProperty.SetValue(FirstOrDefault(world->EnemyAreas, HasId(_id)));
    });
    _areaProperty.Subscribe(this, &EnemyAreaBehaviour::OnAreaChanged);
    Interval(IntervalLoopDuration).Subscribe(this, &EnemyAreaBehaviour::CheckRespawns);
}

bool EnemyAreaBehaviour::Usable() {
    const EnemiesWrapper& enemies = OrBlank(Params().Current<ParamsWrapper>()->Enemies);
    // Every kind needs a template, not just one of them, because PickTypeId may draw any.
    const bool hasTemplates = _areaOpt && All(_areaOpt->EnemyIds(), [&](const std::string& typeId) {
                                  return !_assetsService->EnemyObjects(EnemyRules::TypeOf(enemies, typeId)).empty();
                              });
    const std::string why = EnemyRules::WhyEmpty(_areaOpt, enemies, hasTemplates);
    // The exchange runs only when there is a reason, so _warned stays false until the first
    // warning. The result does not depend on it.
    if (!why.empty() && !std::exchange(_warned, true)) {
        Logger().Warning(Format("[EnemyAreaBehaviour] The area {0} {1}, and stays empty.", _id, why));
    }
    return why.empty();
}

// Call it only after Usable has returned true: it reads the row unchecked and needs at least one
// id. An id listed twice is drawn twice as often.
std::string EnemyAreaBehaviour::PickTypeId() const {
    const std::vector<std::string> ids = _areaOpt->EnemyIds();
    return ids[SharedRandom::Range(0, static_cast<int>(ids.size()))];
}

void EnemyAreaBehaviour::OnAreaChanged(const Shared<EnemyArea>& area) {
    // Wolves whose area has gone die without a kill; none of them may be handed out any more.
    std::erase_if(_enemies, [](const Ref<EnemyBehaviour>& wolf) { return !wolf || wolf->IsDead(); });
    // Without a record there is nothing to fill; wolves still alive end themselves when their own
    // records go.
    if (!area) return;
    if (!Usable()) return;
    // The order matters: Materialise reads the world again, so it also finds the records that
    // TopUp has just added.
    TopUp(*area);
    Materialise();
}

void EnemyAreaBehaviour::TopUp(const EnemyArea& area) {
    const EnemiesWrapper& enemies = OrBlank(Params().Current<ParamsWrapper>()->Enemies);
    // Counted once, before the loop, since each dispatch adds a record and would change the
    // answer. A zero or negative count adds nothing.
    const int missing = EnemyRules::MissingCount(*_areaOpt, area, *State());
    for (int i = 0; i < missing; ++i) {
        const std::string typeId = PickTypeId();
        Dispatch(EnemyAdded{_id, typeId, EnemyRules::TypeOf(enemies, typeId)});
    }
}

void EnemyAreaBehaviour::Materialise() {
    // Makes Materialise repeatable: a record whose wolf is already listed does not get a second
    // one.
    const auto carried = [this](const Shared<Enemy>& enemy) {
        return Any(_enemies, [&](const Ref<EnemyBehaviour>& wolf) { return wolf && wolf->Id() == enemy->Id; });
    };
    const auto fresh =
        Filter(State()->Enemies, [&](const Shared<Enemy>& enemy) { return enemy->AreaId == _id && !carried(enemy); });
    int index = 0;
    for (const Shared<Enemy>& enemy : fresh) CreateEnemy(enemy, index++);
}

void EnemyAreaBehaviour::CreateEnemy(const Shared<Enemy>& enemy, int index) {
    const std::vector<Template> templates = _assetsService->EnemyObjects(enemy->Type);
    if (templates.empty()) {
        Logger().Warning(Format("[EnemyAreaBehaviour] There is no template for the enemy {0} of {1}.", enemy->Id, _id));
        return;
    }
    const Template& chosen = templates[SharedRandom::Range(0, static_cast<int>(templates.size()))];
    // Without bounds both corners are the area's own position, and the random point falls there.
    const Bounds bounds = _area->Bounds().value_or(Bounds{Owner().Position(), Owner().Position()});
    // The height is left at 0 here; ClosestPoint below brings the point into the box.
    const Vector3 point{SharedRandom::Range(bounds.Min.X, bounds.Max.X), 0,
                        SharedRandom::Range(bounds.Min.Z, bounds.Max.Z)};
    const Quaternion turn = Quaternion::Euler({0, SharedRandom::Range(-180.f, 180.f), 0});
    const Ref<SceneObject> object = chosen.Instantiate(&Owner(), _area->ClosestPoint(point), turn);

    const Ref<EnemyBehaviour> wolf = object->GetComponent<EnemyBehaviour>();
    if (!wolf) throw ContentError("the template of " + NameOf(enemy->Type) + " has no EnemyBehaviour");
    // The wolf gets its record before it is listed, so Enemies never hands out one without an id.
    wolf->Initialize(AsStore(), enemy, index, _area);
    wolf->KillListener().Subscribe(this, [this, wolf] { OnKill(wolf); });
    // A wolf whose area went dies without a kill: it is dropped when its object goes.
    object->DestroyListener().Subscribe(this, [this, wolf] { std::erase(_enemies, wolf); });
    _enemies.push_back(wolf);
}

// The respawn is due CreatedAtSeconds after the kill on the virtual clock: with 30, a kill at
// 12:00:00 comes back from 12:00:30. Until then its index holds the place, because MissingCount
// subtracts it.
void EnemyAreaBehaviour::OnKill(const Ref<EnemyBehaviour>& wolf) {
    // The dispatch comes first: the area update that it runs must still see the wolf, whose record is still there.
    const DateTime due = _timeService->Current().AddSeconds(_areaOpt ? _areaOpt->CreatedAtSeconds : 0);
    Dispatch(EnemyAreaUpdated{_id, Share(EnemyAreaIndex{wolf->TypeId(), due}), UpdateType::Add});
    std::erase(_enemies, wolf);
}

void EnemyAreaBehaviour::CheckRespawns() {
    // The local reference keeps this record and its list alive while the dispatches in the loop
    // put new ones in the world.
    const Shared<EnemyArea> area = _areaProperty.Value();
    if (!area || area->Indices.empty() || !Usable()) return;
    const DateTime now = _timeService->Current();
    const EnemiesWrapper& enemies = OrBlank(Params().Current<ParamsWrapper>()->Enemies);
    for (const Shared<EnemyAreaIndex>& index : area->Indices) {
        // A respawn due exactly now is released; only later ones wait for another look.
        if (index->CreatedAt > now) continue;
        // The new enemy is counted before the respawn goes, so that the update that follows tops up nothing.
        const std::string typeId = PickTypeId();
        Dispatch(EnemyAdded{_id, typeId, EnemyRules::TypeOf(enemies, typeId)});
        Dispatch(EnemyAreaUpdated{_id, index, UpdateType::Remove});
    }
}

}  // namespace Borea
