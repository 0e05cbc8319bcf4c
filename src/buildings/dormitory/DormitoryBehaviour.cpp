/*
 * Drives a dormitory's production and upgrades from its records in the world state. The start time
 * in the production record is the shared truth: changes to that record, to the pile or to the
 * building lead to ControlProduction, which compares them and either starts a product, sets a
 * timer for the rest or reports the time passed. Upgrades take the same way round: completion just
 * dispatches a higher level, and the building observer notices the difference and plays the change
 * of model. Initialization must come first, since it sets up these observers.
 */
#include "buildings/dormitory/DormitoryBehaviour.h"

#include "base/Sequences.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/dormitory/DormitoryRules.h"
#include "buildings/effects/BuildingEffectsBehaviour.h"
#include "buildings/views/SourceView.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/analytics/ProgressEvents.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "model/world/WorldSelectors.h"
#include "objects/effects/BuildingItemAppearBehaviour.h"
#include "objects/timers/ActivityRules.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"
#include "ui/overlays/UpgradeResultOverlay.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

namespace {

// The largest date serves as the mark for no product under way, so no separate flag has to be kept
// in step.
bool IsRunning(const Dormitory& dormitory) {
    return dormitory.ProductionStartedAt != DateTime::MaxValue();
}

Shared<Dormitory> Stopped(const std::string& id) {
    return Share(Dormitory{.Id = id, .ProductionStartedAt = DateTime::MaxValue()});
}

}  // namespace

void DormitoryBehaviour::Describe(Fields& field) {
    UpgradableBehaviour::Describe(field);
    field("sourceView", _sourceView);
    field("sourceParent", _sourceParent);
    field("incomeParent", _incomeParent);
    field.Optional("upgradePuff", _upgradePuffEffect);
    field.Required("levelObjects", _levelObjects);
    field.Required("brokenObjects", _brokenObjects);
}

std::string DormitoryBehaviour::SourceId() const {
    return Host().Id() + Source::Postfix;
}

std::string DormitoryBehaviour::Id() const {
    return Host().Id();
}

void DormitoryBehaviour::OnInjectComplete() {
    if (const auto& trigger = Host().UiTrigger()) {
        trigger->TriggerEnterListener().Subscribe(this, &DormitoryBehaviour::OnUiTriggerEnter);
        trigger->TriggerExitListener().Subscribe(this, &DormitoryBehaviour::OnUiTriggerExit);
    }
}

// The production record and the pile are followed before the building, so that a dormitory set up at the start of
// the scene sees its new record at once and starts producing before its pile is laid, as one unlocked in play does.
void DormitoryBehaviour::OnInitialized() {
    const std::string id = Host().Id();
    const std::string sourceId = SourceId();
    Observe([id](const World& world) {
        return FirstOrDefault(world.Dormitories, HasId(id));
    }).Subscribe(this, &DormitoryBehaviour::ControlProduction);
    Observe([sourceId](const World& world) {
        return world.FindSource(sourceId);
    }).Subscribe(this, &DormitoryBehaviour::ControlProduction);
    Observe(BuildingRecord(id)).Subscribe(this, &DormitoryBehaviour::OnBuildingUpdated);
    FollowActivity();
    Observe([this](const World&) { return RunningActivity(); }).Subscribe(this, &DormitoryBehaviour::ShowConstruction);
}

// The product timer runs on game time, which stands still in the background: catch up at once on coming back.
void DormitoryBehaviour::OnApplicationPause(bool isPaused) {
    if (!isPaused && Initialized()) ControlProduction();
}

// The list holds levels of more than one building, so both the id and the level have to match.
// Missing building parameters are read as blank and give no entry.
Shared<BuildingLevel> DormitoryBehaviour::LevelEntry(int level) const {
    const std::string id = Host().Id();
    return FirstOrDefault(OrBlank(Params().Current<ParamsWrapper>()->Buildings).Levels,
                          [&](const Shared<BuildingLevel>& entry) { return entry->Id == id && entry->Level == level; });
}

void DormitoryBehaviour::OnBuildingUpdated(const Shared<Building>& building) {
    if (!building) return;
    // The first record shows its model without any effects, as nothing has been upgraded in view
    // of the player. It also sets the level that SetUp looks up below. With three models, level 2
    // shows index 1 and level 5 shows index 2.
    if (_currentLevel == -1) {
        _currentLevel = building->Level;
        ShowModel(LevelModelIndex(_currentLevel, std::ssize(_levelObjects)));
    }
    if (building->State != BuildingState::Locked) SetUp();
    if (building->Level != _currentLevel) {
        // Stored before the animation starts, so another record with the same level does not play
        // it again.
        _currentLevel = building->Level;
        PlayUpgradeAsync().Forget();
    }
}

// A dormitory that has just been unlocked gets its production record, stopped, and then its empty pile.
void DormitoryBehaviour::SetUp() {
    // Resumes a dormitory that already has its record; for a new one this returns without effect,
    // and the dispatch below gets production going.
    ControlProduction();
    const std::string id = Host().Id();
    // An existing record means the setup was done before; adding it again would lose the running
    // start time.
    if (Any(State()->Dormitories, HasId(id))) return;

    Dispatch(DormitoryAdded{Stopped(id)});
    const Shared<BuildingLevel> level = LevelEntry(_currentLevel);
    if (level && level->ProduceCollectable) Dispatch(SourceAdded{NewSource(*level)});
}

// The pile begins at amount zero and takes its places from the scene. The level must have a
// product, which the caller checks.
Shared<Source> DormitoryBehaviour::NewSource(const BuildingLevel& level) const {
    return Share(Source{
        .Id = SourceId(),
        .Locality = State()->Locality,
        .Unlocked = true,
        .Value = Collectable::Of(level.ProduceCollectable->Type, 0),
        .Position = AsPoint3(_sourceParent->Position()),
        .Rotation = AsQuat(_sourceParent->Rotation()),
        .LastUpdatePosition = AsPoint3(_incomeParent->Position()),
    });
}

// Safe to repeat, as it works from the current records alone. For a product of 60 seconds started
// 45 seconds ago it sets a timer for 15; started 150 seconds ago, it reports all 150 at once, so
// time spent away is counted.
void DormitoryBehaviour::ControlProduction() {
    const Shared<World> world = State();
    const std::string id = Host().Id();
    const Shared<Building> building = world->FindBuilding(id);
    const Shared<BuildingLevel> level = building ? LevelEntry(building->Level) : nullptr;
    const Shared<Dormitory> dormitory = FirstOrDefault(world->Dormitories, HasId(id));
    if (!dormitory || !level || !level->ProduceCollectable) return;

    const Shared<Source> source = world->FindSource(SourceId());
    // A pile not yet laid counts as empty, which lets the first product start before it exists.
    const int piled = source ? OrBlank(source->Value).Amount : 0;
    // Drawn before the tests below, so the pile stays up to date while the building is broken or
    // production has stopped.
    RenderAmount(source, level->MaxCollectables);

    // A product already under way is still delivered when its timer fires.
    if (building->State == BuildingState::Broken) {
        // Dispatched just for a running record: this method follows that record, and replacing a
        // stopped one would call it again for nothing.
        if (IsRunning(*dormitory)) Dispatch(DormitoryUpdated{Stopped(id)});
        return;
    }
    if (!IsRunning(*dormitory)) {
        // At a cap of 10, a pile of 9 starts a product and a pile of 10 leaves production stopped.
        // Taking from the pile changes its record, which brings control back here.
        if (piled < level->MaxCollectables) StartProduction(*level);
        return;
    }
    const DateTime startedAt = dormitory->ProductionStartedAt;
    const TimeSpan left = Time().TimeLeft(startedAt.AddSeconds(level->ProduceDuration));
    if (left > TimeSpan::Zero()) return SetProductTimer(left.TotalSeconds());
    Dispatch(DormitoryProductCompleted{id, static_cast<float>(Time().Since(startedAt).TotalSeconds())});
}

void DormitoryBehaviour::RenderAmount(const Shared<Source>& source, int maxAmount) {
    const bool isShown = source && source->Unlocked;
    _sourceView->Owner().SetActive(isShown);
    if (isShown) _sourceView->Render(source->Value, maxAmount);
}

// The start is recorded before the timer is set, so the remaining time can be worked out again
// from the record after a pause or a reload.
void DormitoryBehaviour::StartProduction(const BuildingLevel& level) {
    const float duration = level.ProduceDuration;
    Dispatch(DormitoryUpdated{Share(Dormitory{.Id = Host().Id(), .ProductionStartedAt = Time().Current()})});
    SetProductTimer(duration);
}

void DormitoryBehaviour::SetProductTimer(double seconds) {
    // The old timer goes first, so one start cannot come due twice when control runs again midway.
    _productTimer.Dispose();
    _productTimer = Timer(seconds).Subscribe(this, &DormitoryBehaviour::OnProductDue);
}

// Measured from the record as it is now: from the stopped mark, the time is negative and buys no extra products.
void DormitoryBehaviour::OnProductDue() {
    const std::string id = Host().Id();
    const Shared<Dormitory> dormitory = FirstOrDefault(State()->Dormitories, HasId(id));
    // Without a record, zero seconds are reported.
    const double passed = dormitory ? (Time().Current() - dormitory->ProductionStartedAt).TotalSeconds() : 0;
    Dispatch(DormitoryProductCompleted{id, static_cast<float>(passed)});
}

// Limited to a locked building, one being built for the first time, because the construction look
// hides the finished model.
void DormitoryBehaviour::ShowConstruction() {
    if (!InProgress()) return;
    const Shared<Building> building = State()->FindBuilding(Host().Id());
    const auto& effects = Host().EffectsBehaviour();
    if (building && building->State == BuildingState::Locked && effects) effects->Construct();
}

void DormitoryBehaviour::OnUiTriggerEnter(const BuildingTrigger& trigger) {
    if (InProgress()) return;
    const Shared<Building> building = State()->FindBuilding(trigger.Id);
    const bool isOpen =
        building && building->State != BuildingState::Locked && building->State != BuildingState::Broken;
    if (isOpen) ShowPanel();
}

// Closes in more cases than entering opens: a panel still open when the building breaks or an
// activity begins is hidden on leaving.
void DormitoryBehaviour::OnUiTriggerExit() {
    const Shared<Building> building = State()->FindBuilding(Host().Id());
    if (building && building->State != BuildingState::Locked) HidePanel();
}

// The result screen opens when the new level is seen, whatever raised it, and waits for the model to change.
void DormitoryBehaviour::OnUpgradeCompleted() {
    const Shared<Building> building = State()->FindBuilding(Host().Id());
    // An activity that ends on a locked building does not raise its level.
    if (!building || building->State == BuildingState::Locked) return;
    const int level = building->Level + 1;
    Dispatch(BuildingUpdated{With(building, &Building::Level, level)});
    Analytics().Event(BuildingUpgradeCompleted{building->Id, level});
}

// Applies the index to both lists, so the intact and the broken model of a level are switched
// together. An index of -1 hides them all.
void DormitoryBehaviour::ShowModel(int index) {
    for (const auto* models : {&_levelObjects, &_brokenObjects}) {
        for (int i = 0; i < std::ssize(*models); ++i) (*models)[i]->Owner().SetActive(i == index);
    }
}

Task<> DormitoryBehaviour::PlayUpgradeAsync() {
    // Fixed before the waits, so this run keeps its own model even if the level rises again
    // meanwhile.
    const int index = LevelModelIndex(_currentLevel, std::ssize(_levelObjects));
    const UpgradeResultContext result{UpgradeType::Dormitory, Host().Id(), AsStore(), UpgradeResultDelay};
    co_await Ui().OpenOverlayAsync<UpgradeResultOverlay>(result, OpenType::Single, false);
    // Without level models there is nothing to swap; the result screen has been opened all the
    // same.
    if (index < 0) co_return;

    co_await Delay(UpgradeCompleteEffectsDelay, DestroyToken());
    // The frame pieces finish dropping in before the model is swapped; without effects the swap
    // follows directly.
    if (const Ref<BuildingEffectsBehaviour> effects = Host().EffectsBehaviour()) co_await effects->UpgradeAsync(index);
    ShowModel(index);
    if (_upgradePuffEffect) _upgradePuffEffect->Play();
    co_await _levelObjects[index]->RenderAsync(Vector3::One, Vector3::One * 1.05f, true);
    co_await Delay(UpgradeCompleteEffectsDelay, DestroyToken());
}

}  // namespace Borea
