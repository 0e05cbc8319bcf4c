#pragma once

#include <string>

#include "buildings/upgrades/UpgradeDetailsCell.h"
#include "buildings/views/UpgradeViewContext.h"
#include "engine/scene/templates/Template.h"
#include "framework/audio/AudioTrackType.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "presentation/render/RenderExtensions.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class CollectableCostView;
class IAssetsService;
class UpgradeQuery;
struct IUnlockLevel;
struct UnlockedObject;

/// The panel over something upgradable: the next level, what it needs and costs, and the button that asks for it.
class UpgradeView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// Fills the panel for the thing in the building with that id. It hides itself while that thing is being upgraded.
    void Render(WorldStore store, UpgradeType type, std::string id);
    void Show();
    void Hide();

    /// Each press of the button, and where to look at each tap on a cost. A late subscriber hears the earlier ones too.
    Observable<UpgradeViewContext> ClickListener() const { return _onClickSubject; }
    Observable<FocusTarget> CostClickListener() const { return _onCostClickSubject; }

private:
    void OnInjectComplete() override;
    bool IsUpgrading() const;

    void RenderStep(const UpgradeQuery& query, const IUnlockLevel& level, std::string_view title,
                    std::string_view actionKey);
    void RenderMaximum();

    /// Whether the requirement is met.
    bool AddRequirement(const UnlockedObject& required, const World& world);
    CollectableCostView& AddCostCell();
    /// Only when what is held has changed since the last colouring, unless forced.
    void ColourCosts(bool force = false);
    void RenderDetails(const UpgradeQuery& query);
    void AddDetails(UpgradeDetailsType type, float oldValue, float newValue);

    Ref<Text> _titleText;
    Ref<Image> _iconImage;
    Ref<Button> _actionButton;
    Ref<Text> _actionText;
    Ref<SceneObject> _lockButton;
    Ref<Text> _lockText;
    Ref<SceneObject> _detailsParent;
    Template _detailsCellPrefab;
    Ref<SceneObject> _costParent;
    Template _costCellPrefab;
    AudioTrackType _showTrackType{};
    AudioTrackType _hideTrackType{};
    Service<IAssetsService> _assetsService;
    Service<IMultiChannelAudioService> _audioService;

    WorldStore _lastRenderStore;
    UpgradeViewContext _subject;
    Subscription _activityWatch;
    /// The cost cells with what each asks for, coloured again whenever what is held changes while the panel shows.
    std::vector<std::pair<Ref<CollectableCostView>, Shared<Collectable>>> _costCells;
    std::pair<List<Collectable>, List<Collectable>> _heldWhenColoured;
    bool _isHiding = false;
    ReplaySubject<UpgradeViewContext> _onClickSubject;
    ReplaySubject<FocusTarget> _onCostClickSubject;
};

}  // namespace Borea
