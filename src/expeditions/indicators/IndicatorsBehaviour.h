#pragma once

#include <memory>
#include <vector>

#include "base/Subject.h"
#include "expeditions/indicators/IndicatorsView.h"
#include "model/collectables/Amountable.h"
#include "model/expeditions/Expedition.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "presentation/render/IRenderObject.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class CharacterBehaviour;
class IAssetsService;
class ICollectablesService;
class IExpeditionsService;
class IRenderService;

/// Feeds the edge pointers of the expedition HUD with the targets of the objectives that are not yet met. A kill
/// brings in the targets that now count, and a met objective takes its pointers away.
class IndicatorsBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    using StoreBehaviour::Initialize;
    void Initialize(WorldStore store, Ref<CharacterBehaviour> characterBehaviour);
    /// The pointers stay inside the rectangle, where the screen's safe area and it meet.
    void KeepWithin(Ref<SceneObject> area) { _indicatorsView->KeepWithin(std::move(area)); }

private:
    void OnInjectComplete() override;
    void OnInitialized() override;

    void OnEnemiesCountChanged(int count);
    void OnExpeditionChanged(const Shared<Expedition>& expedition);
    Shared<ExpeditionLevel> FindLevel(const Expedition& expedition);
    Task<> RefreshObjectives();
    Engine::Sprite SpriteOf(const IAmountable& objective) const;
    std::function<bool()> AvailableFunc(const Ref<IRenderObject>& found, const Shared<IAmountable>& objective);
    bool Done(const IAmountable& objective) const;

    Ref<IndicatorsView> _indicatorsView;
    Service<IExpeditionsService> _expeditionsService;
    Service<IRenderService> _renderService;
    Service<ICollectablesService> _collectablesService;
    Service<IAssetsService> _assetsService;

    ReactiveProperty<int> _enemiesCountProperty;
    ReactiveProperty<Shared<Expedition>> _expeditionProperty;
    std::vector<Shared<IAmountable>> _completedObjectives;
    Ref<CharacterBehaviour> _characterBehaviour;
    Shared<ExpeditionLevel> _cachedLevel;
    int _lastEnemiesCount = 0;
};

}  // namespace Borea
