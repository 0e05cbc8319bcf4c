#pragma once

#include <vector>

#include "framework/injection/InjectContextBehaviour.h"
#include "quests/rules/QuestFacts.h"

namespace Borea {

class ICollectablesCacheService;
class JournalCollectableView;
class JournalView;

/// The row of cells under the quest card that lists what the quest still needs.
class JournalCollectablesView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// Shows the panel, which then follows the widget's world and the goods in flight until it is hidden.
    void Render(const JournalQuery& query, JournalView& widget);
    void Hide();

private:
    void OnDisable() override { _disposables.Clear(); }
    void RenderCollectables(const JournalQuery& query, const QuestFacts& facts);

    std::vector<Ref<JournalCollectableView>> _collectableViews;
    Service<ICollectablesCacheService> _cacheService;
    SubscriptionGroup _disposables;
};

}  // namespace Borea
