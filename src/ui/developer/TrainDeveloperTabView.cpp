/*
 * Lets a developer open up the train and jump to a chosen ride. Render passes the world store to
 * the base, then fills the drop-down with the ride ranges from the params, written as JSON, and
 * shows the current ride index. A picked range is parsed back from its text, and its lower end
 * becomes the ride index. Both handlers change the world only by dispatching actions to the store,
 * then refresh the number from the new state.
 */
#include "ui/developer/TrainDeveloperTabView.h"

#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/params/IParamsService.h"
#include "model/actions/BuildingActions.h"
#include "model/actions/SideActivityActions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsSections.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

namespace Borea {
namespace {

int RideIndexOf(const World& world) {
    return world.Train ? world.Train->CurrentRideIndex : 0;
}

// Reads back a drop-down text made by ToJson. Text that fails to parse, or that yields no range,
// gives nullopt, so callers need no error handling of their own.
std::optional<Range> RangeOf(const std::string& text) {
    try {
        const Shared<Range> range = FromJson<Range>(text);
        if (range) return *range;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

void TrainDeveloperTabView::Describe(Fields& field) {
    field("unlockButton", _unlockButton);
    field("rideIndexText", _rideIndexText);
    field("rangeDropdown", _rangeDropdown);
}

void TrainDeveloperTabView::Initialize() {
    _unlockButton->ClickListener().Subscribe(this, &TrainDeveloperTabView::OnTrainUnlock);
    _rangeDropdown->ApplyListener().Subscribe(this, &TrainDeveloperTabView::OnSelectTrainRange);
}

void TrainDeveloperTabView::Render(WorldStore worldStore) {
    // The parameter is moved away here, so the steps below read _worldStore instead.
    BaseDeveloperTabView::Render(std::move(worldStore));
    RenderTrainDropdowns();
    RefreshIterationIndex();
}

void TrainDeveloperTabView::RenderTrainDropdowns() {
    DeveloperSettingsDropdownView::Options options;
    for (const Shared<TrainValue>& value : OrBlank(Params().Current<ParamsWrapper>()->Train).Values) {
        // A value without a range still gets an entry, so the options keep the order and count of
        // the params. Its "null" text gives no range when it is picked or searched.
        options.push_back({.Text = value->IterationIndexRange ? ToJson(*value->IterationIndexRange) : "null"});
    }
    const WorldStore store = _worldStore;
    // The callback owns a copy of the store handle and reads the state when it runs, so it picks
    // the range of the ride current at that moment. The first range containing the ride wins, and
    // index 0 is used if none does.
    _rangeDropdown->Render(std::move(options), [store](const DeveloperSettingsDropdownView::Options& shown) {
        const int ride = store ? RideIndexOf(*store->State()) : 0;
        for (std::size_t index = 0; index < shown.size(); ++index) {
            const auto range = RangeOf(shown[index].Text);
            if (range && range->Contains(ride)) return static_cast<int>(index);
        }
        return 0;
    });
}

void TrainDeveloperTabView::RefreshIterationIndex() {
    _rideIndexText->SetText(ToText(_worldStore ? RideIndexOf(*_worldStore->State()) : 0));
}

void TrainDeveloperTabView::OnTrainUnlock() {
    const BuildingsWrapper& buildings = OrBlank(Params().Current<ParamsWrapper>()->Buildings);
    const auto value = FirstOrDefault(buildings.Values, Where(&BuildingValue::BuildingType, BuildingType::Train));
    // Without a train among the building params nothing is dispatched, not even the unlocking of
    // the rides.
    if (!value) return;
    const Shared<World> world = _worldStore->State();
    const auto building = FirstOrDefault(world->Buildings, Where(&Building::Id, value->Id));
    if (!building) {
        _worldStore->Dispatch(BuildingAdded{
            Share(Building{.Id = value->Id, .Type = BuildingType::Train, .State = BuildingState::Active, .Level = 1})});
    } else if (building->State == BuildingState::Locked) {
        // Only the state changes, so the building keeps its level. A train building that is
        // already past Locked is left alone.
        Building::Builder active{*building};
        active.State = BuildingState::Active;
        _worldStore->Dispatch(BuildingUpdated{active.Build()});
    }
    _worldStore->Dispatch(TrainRidesUnlock{});
    RefreshIterationIndex();
}

void TrainDeveloperTabView::OnSelectTrainRange(const DropdownOption& option) {
    const std::optional<Range> range = RangeOf(option.Text);
    if (!range) return;
    // The ride index lives in the train record, so a world without one is unlocked first. The
    // state is then read again, because the earlier snapshot would not show the new train.
    if (!_worldStore->State()->Train) OnTrainUnlock();
    const Shared<Train> train = _worldStore->State()->Train;
    Train::Builder next{train ? *train : Train{}};
    // Picking a range from 3 to 7 sets the ride index to 3.
    next.CurrentRideIndex = range->Min;
    _worldStore->Dispatch(TrainUpdate{next.Build()});
    RefreshIterationIndex();
}

}  // namespace Borea
