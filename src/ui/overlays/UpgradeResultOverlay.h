#pragma once

#include <string>
#include <vector>

#include "engine/scene/templates/Template.h"
#include "framework/ads/IAdsPlayOnClose.h"
#include "framework/overlays/BaseOverlay.h"
#include "model/activities/ActivityType.h"
#include "world/store/IStore.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IAssetsService;
class UpgradeResultParamView;
struct IUnlockLevel;

struct UpgradeResultContext {
    UpgradeType Type = UpgradeType::None;
    /// Of the dormitory; empty for the others.
    std::string BuildingIdOpt;
    WorldStore Store;
    /// Seconds for which the screen stays hidden, so that the building's own animation is seen.
    float RenderDelay = 0;
};

/// Celebrates a finished upgrade with its old and new values, then closes itself.
class UpgradeResultOverlay final : public BaseOverlay<UpgradeResultContext>, public IAdsPlayOnClose {
public:
    /// Whether the world has the building that hosts such an upgrade.
    static bool Available(const World& state, UpgradeType type);

    void Describe(Fields& field) override;
    /// Ends when the animation has begun.
    Task<> RenderAsync(UpgradeResultContext args) override;
    Shared<IAdPlacement> AdsClosePlacement() const override;

    /// Fires just before the screen closes itself at the end of its animation, and on no other close.
    Observable<> FinishListener() const { return _finishSubject; }

private:
    Task<> WaitHiddenAsync(float seconds);
    void RenderResult(UpgradeType type, const IUnlockLevel& previous, const IUnlockLevel& current);
    void AddRow(std::string_view titleKey, float previous, float current);
    Task<> PlayAsync(CancellationToken token);
    Task<> PlayEntranceAsync(CancellationToken token);
    Task<> PlayExitAsync(CancellationToken token);

    Ref<CanvasGroup> _overlayGroup;
    Ref<CanvasGroup> _contentGroup;
    Ref<Text> _titleText;
    Ref<Image> _icon;
    Template _paramView;
    Ref<SceneObject> _paramsParent;
    float _animationStartDelay = 0;
    float _startAlpha = 0;
    float _finalAlpha = 1;
    float _alphaAnimationDuration = 0.25f;
    Vector3 _finalPosition;
    Vector3 _hideFinalPosition;
    Ease _moveEase = Ease::Linear;
    float _moveDuration = 0.25f;
    Ease _hideEase = Ease::Linear;
    float _hideDuration = 0.25f;
    float _hideDelay = 1;
    float _scaleMax = 1.2f;
    Ease _scaleMaxEase = Ease::Linear;
    float _scaleMaxDuration = 0.25f;
    float _resultParamsRenderDelay = 0.25f;
    Service<IAssetsService> _assetsService;
    CancellationSource _animation;
    std::vector<Ref<UpgradeResultParamView>> _rows;
    Subject<> _finishSubject;
};

}  // namespace Borea
