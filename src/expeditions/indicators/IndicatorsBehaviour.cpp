/*
 * Turns the store's worlds into targets for the edge pointers. Each world feeds an enemy count and
 * an expedition through two properties: a falling count searches the scene again, while an
 * expedition rebuilds the list of met objectives. The search hands the view each target with a
 * sprite and a closure. The view polls these closures, so a met objective loses its pointers
 * without a new search. Both paths share one cached level, kept until the next Initialize with a
 * character.
 */
#include "expeditions/indicators/IndicatorsBehaviour.h"

#include "base/Sequences.h"
#include "character/CharacterBehaviour.h"
#include "character/sensing/Targets.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "model/expeditions/ExpeditionExtensions.h"
#include "model/expeditions/Objectives.h"
#include "model/params/ParamsWrapper.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "presentation/render/IRenderService.h"
#include "presentation/render/SharedRenderService.h"
#include "world/IExpeditionsService.h"

namespace Borea {

void IndicatorsBehaviour::Describe(Fields& field) {
    field("indicatorsView", _indicatorsView);
    field.Inject("_expeditionsService", _expeditionsService);
    field.Inject("_renderService", _renderService);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_assetsService", _assetsService);
}

// The character, the cached level and the met objectives are set before the store is passed on,
// because OnInitialized and the handlers it subscribes read them.
void IndicatorsBehaviour::Initialize(WorldStore store, Ref<CharacterBehaviour> characterBehaviour) {
    _characterBehaviour = std::move(characterBehaviour);
    _cachedLevel = nullptr;
    _completedObjectives.clear();
    Initialize(std::move(store));
}

void IndicatorsBehaviour::OnInjectComplete() {
    if (const Ref<SharedRenderService> render = SharedRenderService::Instance()) {
        render->LockListener().Subscribe(this, [this](bool locked) { _indicatorsView->Lock(locked); });
    }
}

void IndicatorsBehaviour::OnInitialized() {
    Subscribe(this, [this](const Shared<World>& world) {
        _enemiesCountProperty.SetValue(world->Enemies.Count());
        _expeditionProperty.SetValue(world->Expedition);
    });
    _enemiesCountProperty.Subscribe(this, &IndicatorsBehaviour::OnEnemiesCountChanged);
    _expeditionProperty.Subscribe(this, &IndicatorsBehaviour::OnExpeditionChanged);
    _indicatorsView->Lock(false);
    // Without a character the view gets null, and its Refresh then returns before it touches a
    // pointer.
    _indicatorsView->Initialize(AsStore(), _characterBehaviour ? &_characterBehaviour->Owner() : nullptr);
    RefreshObjectives().Forget();
    _lastEnemiesCount = State()->Enemies.Count();
}

// Only a drop starts a search: from 5 to 4 the targets are looked up again, from 4 to 6 the count
// is just stored for the next comparison.
void IndicatorsBehaviour::OnEnemiesCountChanged(int count) {
    if (count < _lastEnemiesCount) RefreshObjectives().Forget();
    _lastEnemiesCount = count;
}

void IndicatorsBehaviour::OnExpeditionChanged(const Shared<Expedition>& expedition) {
    if (!expedition) return;
    const Shared<ExpeditionLevel> level = FindLevel(*expedition);
    if (!level) return;
    // The list is replaced as a whole, with progress as a fraction: 3 of 4 is 0.75 and stays out,
    // 4 of 4 is 1 and goes in. Without an expedition or level the previous list stays.
    _completedObjectives = Filter(AsObjectives(*expedition), [&](const Shared<IAmountable>& objective) {
        return AsObjectiveProgress(*expedition, *level, *objective) >= 1;
    });
}

Shared<ExpeditionLevel> IndicatorsBehaviour::FindLevel(const Expedition& expedition) {
    // Once a level is found the argument is no longer looked at; a failed lookup leaves null here,
    // so the next call tries again.
    if (_cachedLevel) return _cachedLevel;
    const List<ExpeditionLevel>& levels = OrBlank(Params().Current<ParamsWrapper>()->Expeditions).Levels;
    const auto sameLevel = [&](const Shared<ExpeditionLevel>& level) {
        return level->Locality == expedition.Locality && level->Level == expedition.Level;
    };
    const RunningQuest quest = _expeditionsService->TryGetQuest(expedition.Locality, expedition.Level);
    if (quest.Index) {
        const std::string id = quest.Index->Id;
        // Levels may share a locality and number and differ by quest, so a running quest must
        // match by its id as well.
        _cachedLevel = FirstOrDefault(levels, [&](const Shared<ExpeditionLevel>& level) {
            return sameLevel(level) && level->ExpeditionQuestId == id;
        });
    } else {
        _cachedLevel = FirstOrDefault(levels, sameLevel);
    }
    return _cachedLevel;
}

// Compares by meaning, not by pointer: the met objectives come from the expedition's record, those
// asked about from the level's.
bool IndicatorsBehaviour::Done(const IAmountable& objective) const {
    return Any(_completedObjectives, [&](const Shared<IAmountable>& done) { return done->IsSameObjective(objective); });
}

Engine::Sprite IndicatorsBehaviour::SpriteOf(const IAmountable& objective) const {
    if (const auto* collectable = dynamic_cast<const Collectable*>(&objective)) {
        return _collectablesService->FindSprite(collectable->Type);
    }
    if (const auto* destroyable = dynamic_cast<const Destroyable*>(&objective)) {
        return _assetsService->HurdleIcon(destroyable->Type);
    }
    if (const auto* slayable = dynamic_cast<const Slayable*>(&objective))
        return _assetsService->EnemyIcon(slayable->Type);
    if (const auto* rescuable = dynamic_cast<const Rescuable*>(&objective)) {
        return _assetsService->NpcIcon("", rescuable->Type);
    }
    if (const auto* blocker = dynamic_cast<const Blockerable*>(&objective))
        return _assetsService->BlockerIcon(blocker->Type);
    return {};
}

// Builds the check that the view runs on every unlocked refresh. It captures the target and
// objective by value, since it outlives the search that made it, and asks Done afresh each time.
std::function<bool()> IndicatorsBehaviour::AvailableFunc(const Ref<IRenderObject>& found,
                                                         const Shared<IAmountable>& objective) {
    const Ref<SceneObject> target = found ? found->Parent() : nullptr;
    const auto live = [this, target, objective] { return target && !Done(*objective); };
    // Only a settler's own component is found as a settler.
    if (found && found->ObjectType() == ObjectType::Npc) {
        const std::string id = found->Id();
        return [this, live, id] {
            // The record is looked up by id on each call, so the answer follows the current state:
            // a settler that is neither locked nor frozen, or has no record, stops counting.
            const Shared<Npc> record = State()->FindNpc(id);
            return live() && record && (record->State == NpcState::Locked || record->State == NpcState::Frozen);
        };
    }
    if (const Ref<IHoleTarget> hole = found.As<IHoleTarget>()) {
        return [live, hole] { return live() && hole && !hole->Completed(); };
    }
    return live;
}

Task<> IndicatorsBehaviour::RefreshObjectives() {
    const Shared<Expedition> expedition = State()->Expedition;
    if (!expedition) co_return;
    const Shared<ExpeditionLevel> level = FindLevel(*expedition);
    if (!level) co_return;

    std::vector<IndicatorsView::RenderData> rendersData;
    for (const Shared<IAmountable>& objective : AsObjectives(*level)) {
        const ObjectType type = AsObjectType(objective);
        if (type == ObjectType::None) continue;
        // The coroutine may pause here, and its own shared copies keep the expedition and level
        // alive meanwhile.
        const RenderObjects found =
            co_await _renderService->FindAsync(objective->UnsafeType(), type, objective->Amount);
        for (const Ref<IRenderObject>& object : found) {
            const Ref<SceneObject> target = object ? object->Parent() : nullptr;
            if (!target) continue;
            // An object found for two objectives is listed once, with the sprite and check of the
            // first.
            if (Any(rendersData, [&](const auto& data) { return data.Target == target; })) continue;
            rendersData.push_back({target, SpriteOf(*objective), AvailableFunc(object, objective)});
        }
    }
    _indicatorsView->RefreshRendersData(rendersData);
}

}  // namespace Borea
