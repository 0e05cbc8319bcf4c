/*
 * Keeps a fixed row of cells in step with what the quest still needs. Render ties one refresh to
 * the inventory, the sinks and the goods in flight, and each refresh works everything out again
 * from the widget's current facts. The subscriptions last until the next Render, Hide or the
 * disabling of the object.
 */
#include "quests/widget/JournalCollectablesView.h"

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "model/world/World.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "quests/rules/QuestNeeds.h"
#include "quests/widget/JournalCollectableView.h"
#include "quests/widget/JournalView.h"

namespace Borea {
namespace {

// Serves only as a signal to refresh; the amounts for the cells are read again in
// RenderCollectables.
int InventoryTotal(const World& world) {
    return Sum(CombinedInventory(world), &Collectable::Amount);
}

}  // namespace

void JournalCollectablesView::Describe(Fields& field) {
    field("collectableViews", _collectableViews);
    field.Inject("_cacheService", _cacheService);
}

void JournalCollectablesView::Render(const JournalQuery& query, JournalView& widget) {
    // Drops the refresh of the previous quest, which still holds that quest's query.
    _disposables.Clear();
    Owner().SetActive(true);

    const auto refresh = [this, query, widget = Ref<JournalView>{widget}] {
        // The journal can move on before the widget renders it, and its progress then belongs to another quest.
        const QuestFacts facts = widget->Facts();
        if (JournalQuery{facts.World->Journal, facts.Params}.Index() == query.Index()) RenderCollectables(query, facts);
    };
    widget.Observe(InventoryTotal).Subscribe(this, refresh).AddTo(_disposables);
    widget.Observe(&World::Sinks).Subscribe(this, refresh).AddTo(_disposables);
    _cacheService->AddedCollectables().Subscribe(this, refresh).AddTo(_disposables);
    _cacheService->RemovedCollectables().Subscribe(this, refresh).AddTo(_disposables);
    _cacheService->Sinks().Subscribe(this, refresh).AddTo(_disposables);
}

void JournalCollectablesView::Hide() {
    _disposables.Clear();
    Owner().SetActive(false);
}

void JournalCollectablesView::RenderCollectables(const JournalQuery& query, const QuestFacts& facts) {
    const List<Collectable> needs = NeededCollectables(query, facts);
    // Counts goods in flight as if they had landed: 10 in the world, 3 being added and 2 being
    // removed make 11.
    const CompositeCollectable inventory =
        CombinedInventory(*facts.World).Increase(facts.Added).Decrease(facts.Removed);
    // The cells are reused in order. With two needs, cells 0 and 1 are filled and the rest
    // switched off; needs beyond the last cell are not shown.
    for (int index = 0; index < std::ssize(_collectableViews); ++index) {
        JournalCollectableView& cell = *_collectableViews[index];
        cell.Owner().SetActive(index < needs.Count());
        if (index < needs.Count()) cell.Render(*needs[index], inventory);
    }
}

}  // namespace Borea
