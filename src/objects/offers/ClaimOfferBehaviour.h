#pragma once

#include <vector>

#include "model/collectables/Collectable.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectablesService;
class ICollectablesUiService;
class RewardedVideoButtonView;
class SinkColliderBehaviour;

/// An object in the world that gives one collectable for a rewarded advert: standing in its trigger shows the claim
/// panel, and an advert watched to the end adds the collectable to the inventory.
class ClaimOfferBehaviour : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

protected:
    /// Sets the label, hides the panel at once and follows the trigger and the advert button.
    void InitializeClaim();
    /// Puts the collectable's offer model under the animated parent.
    void PlaceCollectableObject();
    /// Shows the panel with the amount and icon on entering, and hides it on leaving.
    void RenderPanel(bool entered);
    /// Adds the collectable as an advert's reward, and then flies it into the HUD.
    Task<> GrantAsync();
    /// Bobs the model and turns it slowly, until the object goes.
    void StartIdleTweens();

    virtual void OnActivate(bool entered) = 0;
    virtual void OnRewardedButton() = 0;

    Ref<SceneObject> _buttonLayout;
    Ref<RewardedVideoButtonView> _claimButton;
    std::vector<Ref<Image>> _collectableImages;
    Ref<SceneObject> _collectableParent;
    std::vector<Ref<Text>> _collectableTexts;
    Ref<Text> _claimText;
    Ref<SinkColliderBehaviour> _sinkCollider;
    Service<ICollectablesService> _collectablesService;
    Service<ICollectablesUiService> _collectablesUiService;

    Shared<Collectable> _collectable;
};

}  // namespace Borea
