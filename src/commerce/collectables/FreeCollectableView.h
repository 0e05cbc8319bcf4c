#pragma once

#include "commerce/collectables/BaseCollectableView.h"

namespace Borea {

class RewardedVideoButtonView;

/// Gives the amount for an advert, from a button on the offer itself.
class FreeCollectableView final : public BaseCollectableView {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

private:
    Shared<Collectable> GetCollectable(const FreeCollectable& entry) const override { return entry.Collectable; }
    void OnRender(const FreeCollectable& entry) override;

    Ref<Text> _freeText;
    Ref<RewardedVideoButtonView> _rewardedButton;
};

}  // namespace Borea
