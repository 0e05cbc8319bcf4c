/*
 * A developer tab with two actions on the collections: one removes the held pieces that
 * collections require, the other runs a drop iteration and prints its log. Both reach the
 * collections service through a lookup that may find nothing, and both change the world through
 * the tab's store. The text field shows the service's report, or the log after an iteration.
 */
#include "activities/collections/CollectionsDeveloperTabView.h"

#include "activities/collections/ICollectionsService.h"
#include "base/Container.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/injection/UnsafeContextContainer.h"
#include "framework/params/IParamsService.h"
#include "model/actions/CharacterActions.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/CollectionsQuery.h"
#include "model/world/World.h"

namespace Borea {

void CollectionsDeveloperTabView::Describe(Fields& field) {
    field("debugIterationButton", _debugIterationButton);
    field("resetButton", _resetButton);
    field("debugText", _debugText);
}

void CollectionsDeveloperTabView::Initialize() {
    _resetButton->ClickListener().Subscribe(this, &CollectionsDeveloperTabView::OnResetCollectables);
    _debugIterationButton->ClickListener().Subscribe(this, &CollectionsDeveloperTabView::OnDebugIteration);
}

void CollectionsDeveloperTabView::Render(WorldStore worldStore) {
    BaseDeveloperTabView::Render(std::move(worldStore));
    RefreshVisual();
}

// Turns a failed resolution into null, which callers must test; other exceptions pass through. The
// service is looked up anew on each call.
ICollectionsService* CollectionsDeveloperTabView::Collections() {
    try {
        return &UnsafeContextContainer::Instance().Container().Resolve<ICollectionsService>();
    } catch (const ActivationError&) {
        return nullptr;
    }
}

void CollectionsDeveloperTabView::RefreshVisual() {
    ICollectionsService* collections = Collections();
    // Without the service or the store the text is cleared, so no old report stays on the screen.
    _debugText->SetText(collections && _worldStore ? collections->CollectDebugText(*_worldStore) : "");
}

void CollectionsDeveloperTabView::OnResetCollectables() {
    // The loop walks the inventory of the state taken here, before the first removal is
    // dispatched.
    const Shared<World> world = _worldStore->State();
    const Shared<ParamsWrapper> params = Params().Current<ParamsWrapper>();
    for (const Shared<Collectable>& entry : CombinedInventory(*world)) {
        if (!RequiredInCollections(entry->Type, *params)) continue;
        // The entry itself is the amount to remove, so the whole holding goes: an entry of 7 is
        // removed as 7.
        _worldStore->Dispatch(InventoryUpdated{AsInventoryType(entry->Type), UpdateType::Remove,
                                               ResourceSourceType::Develop, List<Collectable>{entry}, nullptr});
    }
    // Comes after the removals, so the iteration is refreshed against a world without the pieces.
    if (ICollectionsService* collections = Collections()) collections->DebugRefreshIteration(*_worldStore);
    RefreshVisual();
}

void CollectionsDeveloperTabView::OnDebugIteration() {
    ICollectionsService* collections = Collections();
    if (!collections) return Logger().Warning("[Developer]: There are no collections in this build");
    // The refresh precedes the iteration that is performed and logged.
    collections->DebugRefreshIteration(*_worldStore);
    std::string log;
    collections->DebugPerformIteration(*_worldStore, log);
    // The log is written directly, because RefreshVisual would replace it with the general report.
    _debugText->SetText(log);
}

}  // namespace Borea
