/*
 * Turns the moments of the character's work, such as a blow, a bow shot, a dig or a touched item,
 * into effects and state changes. A blow works out one damage and passes through Hit for each
 * struck hurdle, which updates its record and hands out what it yields. The rendering calls merely
 * show gains; the inventory changes through dispatched actions. Waiting methods can outlive their
 * target, and _incomingPickups keeps an item in flight from being taken twice.
 */
#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "character/CharacterAnimationBehaviour.h"
#include "character/CharacterBehaviour.h"
#include "character/CharacterRules.h"
#include "character/Homing.h"
#include "character/carrying/CharacterCollectablesBehaviour.h"
#include "character/pickups/CollectableDropBehaviour.h"
#include "character/sensing/Targets.h"
#include "character/tools/CharacterBowBehaviour.h"
#include "character/tools/CharacterPickaxeBehaviour.h"
#include "character/tools/CharacterSickleBehaviour.h"
#include "character/views/CharacterHintsBehaviour.h"
#include "character/views/CharacterUiBehaviour.h"
#include "framework/analytics/ITutorialService.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/utilities/AsyncExtensions.h"
#include "model/actions/Actions.h"
#include "model/analytics/ProgressEvents.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/HurdleQuery.h"
#include "model/user/DevelopSettings.h"
#include "model/world/World.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "objects/sources/ToolBehaviour.h"
#include "presentation/audio/InGameAudioConfig.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

using namespace CharacterRules;

constexpr int MightyToolsDamage = std::numeric_limits<int>::max();
/// Seconds from the end of a dig until the spade is put away.
constexpr float DigToolDelay = 1;

constexpr float ItemCollectDuration = 0.3f;
constexpr float ItemCollectHeight = 1;
constexpr float ItemCollectScale = 0.2f;
constexpr int OneCollectableAmount = 1;

InventoryUpdated Gain(ResourceSourceType source, const Shared<Collectable>& collectable) {
    return {InventoryType::Character, UpdateType::Add, source, {collectable}, {}};
}

// A missing row throws instead of giving null, so callers dereference the result without a check.
template <class Row>
Shared<Row> LevelRow(const List<Row>& rows, const World& world, ToolType tool) {
    const int level = ToolLevel(world, tool);
    if (const Shared<Row> row = FirstOrDefault(rows, Where(&Row::Level, level))) return row;
    throw ContentError(Format("the configuration has no level {0} of the tool {1}", level, tool));
}

}  // namespace

// Two conditions are at work: picking stops once no current hurdle is available, while damage goes
// to hurdles that are active targets as well as available. A blow can therefore strike nothing and
// still leave the picking state alone.
void CharacterBehaviour::OnHurdleHit() {
    const auto hurdles = Filter(ActiveHurdles(), &HurdleBehaviour::Available);
    if (!Any(CurrentHurdles(), &HurdleBehaviour::Available)) {
        _animation->SetPicking(false);
        _animation->SetPickingStop(true);
    }
    if (hurdles.empty()) return LookAtToHurdle(LookAtFastDuration);

    hurdles.front()->PlayHitSound(true);
    RenderToolEffect(hurdles.front()->Type());
    const int damage = HitDamage();
    for (const Ref<HurdleBehaviour>& hurdle : hurdles) {
        // Hitting one hurdle dispatches actions, which may destroy another in the list, so each
        // reference is tested right before its turn.
        if (hurdle) Hit(*hurdle, damage);
    }
}

void CharacterBehaviour::OnHurdleHitBlocked() {
    const auto targets = ActiveHurdles();
    if (targets.empty()) return LookAtToHurdle(LookAtFastDuration);

    RenderToolEffect(targets.front()->Type());
    _animation->SetPickingStop(false);
    for (const Ref<HurdleBehaviour>& hurdle : targets) {
        if (hurdle->Available()) continue;
        hurdle->RenderHitBlocked();
        _hints->RenderLevelHint(hurdle->ToolType(), hurdle->ToolLevel(), hurdle->Owner());
    }
}

std::vector<Ref<HurdleBehaviour>> CharacterBehaviour::ActiveHurdles() const {
    return Filter(CurrentHurdles(), &HurdleBehaviour::ActiveTarget);
}

// The tool follows from the hurdle's configured value, not from what the character holds. Tools
// other than the sickle and the pickaxe show no effect.
void CharacterBehaviour::RenderToolEffect(const std::string& hurdleType) {
    const Shared<HurdleValue> value = FindHurdleValue(*ParamsOf(*this), hurdleType);
    const ToolType tool = value ? value->ToolType : ToolType::None;
    if (tool == ToolType::Sickle) _sickle->RenderEffect();
    if (tool == ToolType::Pickaxe) {
        _pickaxe->RenderEffect();
        _pickaxe->SetType(hurdleType);
    }
}

// The pickaxe level sets the damage whichever hurdle is struck. With a base damage of 3 and a
// Powerful factor of 1.4, the product 4.2 is rounded to 4.
int CharacterBehaviour::HitDamage() const {
    if (DevelopSettingsOf(*this)->MightyTools) return MightyToolsDamage;
    const Shared<ParamsWrapper> params = ParamsOf(*this);
    const int damage = LevelRow(params->Tools->PickaxeLevels, *State(), ToolType::Pickaxe)->BaseDamage;
    if (!_boosterService->Active(BoosterType::Powerful)) return damage;
    return RoundToInt(PlayerExtensions::Factor(params->Character->Boosters, BoosterType::Powerful) *
                      static_cast<float>(damage));
}

void CharacterBehaviour::Hit(const HurdleBehaviour& hurdle, int damage) {
    const Shared<ParamsWrapper> params = ParamsOf(*this);
    // Copied before the first dispatch, which may lead to the hurdle being destroyed. After
    // EnsureRecord, this method no longer touches the hurdle itself.
    const Vector3 position = hurdle.Owner().Position();
    const float height = hurdle.Height();
    const List<std::string> tags = hurdle.Tags();

    const Shared<Hurdle> record = EnsureRecord(hurdle);
    const HurdleQuery query(record, *params);
    Hurdle::Builder hit{*record};
    hit.LatestHit = damage;
    // The stored health is capped at the base health, then reduced, and stops at 0. With 12
    // stored, a base of 10 and a damage of 4, the result is 6; a damage of 15 gives 0.
    hit.LatestHealth = std::max(0, std::min(record->LatestHealth, query.BaseHealth()) - damage);

    if (const auto yield = FirstOrDefault(query.Value()->Collectables());
        yield && params->Values->Default->HurdleDamageEnabled) {
        _collectables->RenderFake(yield->Type, position, height);
    }
    // The emits are asked of a copy that already has the lowered health, so this blow counts.
    // Their indices are saved together with that health by the HurdleUpdated below, which
    // therefore has to follow the loop.
    for (const Shared<HurdleEmit>& emit : HurdleQuery(hit.Build(), *params).Emits()) {
        TakeReward(emit->Collectable, position, height);
        hit.EmitIndices = hit.EmitIndices.With(emit->Index);
    }
    Report(TutorialStepType::PickaxeUsed);
    Dispatch(HurdleUpdated{hit.Build(), tags});
}

// A hurdle gets its record in the state at the first blow. The new record is returned as well as
// dispatched, so Hit needs no second lookup.
Shared<Hurdle> CharacterBehaviour::EnsureRecord(const HurdleBehaviour& hurdle) {
    if (const Shared<Hurdle> record = State()->FindHurdle(hurdle.Id())) return record;
    const Shared<HurdleValue> value = FindHurdleValue(*ParamsOf(*this), hurdle.Type());
    Hurdle::Builder whole;
    whole.Id = hurdle.Id();
    whole.Type = hurdle.Type();
    whole.Tags = hurdle.Tags();
    whole.StartLevel = hurdle.StartLevel();
    whole.LatestHealth = value ? value->BaseHealth : 1;

    const Shared<Hurdle> record = whole.Build();
    Dispatch(HurdleAdded{record});
    return record;
}

// A reward of 3 shows three flying items but enters the inventory as a single addition of 3,
// without waiting for the flights.
void CharacterBehaviour::TakeReward(const Shared<Collectable>& reward, Vector3 source, float height) {
    for (int i = 0; i < reward->Amount; ++i) _collectables->RenderSingle(reward->Type, source, height);
    if (reward->Type == CollectableType::Rope) {
        Report(TutorialStepType::CrashedBox);
        Report(TutorialStepType::TakeRope);
    }
    _characterUi->EnqueueCollectable(reward);
    Dispatch(Gain(ResourceSourceType::Hurdle, reward));
}

void CharacterBehaviour::OnStartShoot() {
    if (_nearEnemy.Value()) _bow->StartShoot();
}

Task<> CharacterBehaviour::OnEnemyShoot() {
    const Ref<IEnemyTarget> enemy = _nearEnemy.Value();
    if (!enemy) co_return;
    _audioService->PlayTrack(
        _audioService->InGameAudioConfig().World().GetRandomTrack(PlayedByCode<InGameAudioType::BowShot>), Owner());

    const Shared<ParamsWrapper> params = ParamsOf(*this);
    const Shared<BowLevel> bow = LevelRow(params->Tools->BowLevels, *State(), ToolType::Bow);
    const auto entry = FirstOrDefault(params->Enemies->Entries, Where(&EnemyEntry::Id, enemy->TypeId()));
    if (!entry) throw ContentError("the configuration has no enemy " + enemy->TypeId());
    const int damage = DevelopSettingsOf(*this)->MightyTools ? MightyToolsDamage : bow->BaseDamage;
    // The enemy may be gone when the arrow lands, so its id and a fallback place are taken now.
    // The place is renewed after the flight if the enemy still exists.
    const std::string id = enemy->Id();
    Vector3 place = enemy->Parent()->Position();

    co_await _bow->ShootAsync(enemy->Parent());
    if (enemy) place = enemy->Parent()->Position();
    Dispatch(EnemyDamageUpdated{id, damage});

    // Read anew after the damage is dispatched, to learn whether the enemy is dead. If an earlier
    // arrow has already had it removed, there is no record and the rewards do not drop again.
    const Shared<Enemy> record = State()->FindEnemy(id);
    if (!record || record->State != EnemyState::Death) co_return;
    for (const Shared<Collectable>& reward : entry->Rewards) {
        for (int i = 0; i < reward->Amount; ++i) _collectables->RenderDrop(reward->Type, place);
    }
    Analytics().Event(EnemySlayed{ToLowerAscii(NameOf(record->Type))});
    Dispatch(EnemyRemoved{id});
}

void CharacterBehaviour::OnHoleDig() {
    DisableTools(DigToolDelay);
    for (const Ref<IHoleTarget>& hole : Holes(_currentHoles)) {
        const Shared<Hole> record = FindUndugHole(hole);
        // Holes without an undug record are skipped, which keeps a repeated dig from paying the
        // reward again.
        if (!record) continue;
        const Shared<HoleValue> value = FindHoleValue(*ParamsOf(*this), hole->Type());
        hole->CompleteDig();

        Hole::Builder dug{*record};
        dug.Completed = true;
        Dispatch(HoleUpdated{dug.Build()});
        if (value && value->Reward) Dispatch(Gain(ResourceSourceType::Hole, value->Reward));
    }
}

// The trigger may fire again while the item is in the air; the failed insert ends that second
// call. The Finally object frees the entry on each way out, also when the flight throws. The unit
// is booked on arrival, not on touch.
Task<> CharacterBehaviour::OnCollectableTriggered(Ref<CollectableBehaviour> item) {
    if (!_incomingPickups.insert(item).second) co_return;
    const Finally arrive([this, item] { _incomingPickups.erase(item); });
    if (const auto drop = item.As<CollectableDropBehaviour>()) drop->SetKinematic(true);
    co_await AsTask(HomeIn(item->Owner(), Owner(), ItemCollectHeight, ItemCollectDuration).SetEase(Ease::InQuart));

    const Shared<Collectable> collectable = Collectable::Of(item->Type(), OneCollectableAmount);
    _characterUi->EnqueueCollectable(collectable);
    Dispatch(Gain(ResourceSourceType::World, collectable));
    if (item) item->Owner().SetActive(false);
}

// Unlike a collectable, the tool flies to where the character stood at the start and does not
// follow. Its type is copied before the wait.
Task<> CharacterBehaviour::OnToolTriggered(Ref<ToolBehaviour> item) {
    if (!_incomingPickups.insert(item).second) co_return;
    const Finally arrive([this, item] { _incomingPickups.erase(item); });
    const ToolType type = item->Type();
    co_await AsTask(
        Tweens::NewSequence(item)
            .Append(Tweens::Move(item->Owner(), Owner().Position(), ItemCollectDuration).SetEase(Ease::InBack))
            .Join(Tweens::Scale(item->Owner(), ItemCollectScale, ItemCollectDuration).SetEase(Ease::InBack)));

    _audioService->PlayTrack(AudioTrackType::CollectTool, Owner());
    // The tutorial event is awaited, so a shovel or pickaxe enters the state after it has
    // finished. Until then the item stays marked as incoming.
    if (type == ToolType::Shovel) co_await _tutorialService->EventAsync(TutorialStepType::ShovelTaken);
    if (type == ToolType::Pickaxe) co_await _tutorialService->EventAsync(TutorialStepType::PickaxeTaken);
    Dispatch(ToolAdded{type, 1});
}

}  // namespace Borea
