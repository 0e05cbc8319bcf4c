#pragma once

#include "commerce/collectables/BaseCollectableView.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Borea {

/// Opens the giveaway's screen, where the player chooses the advert or hard currency.
class PopupCollectableView final : public BaseCollectableView {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

private:
    Shared<Collectable> GetCollectable(const FreeCollectable& entry) const override { return entry.Collectable; }
    void OnRender(const FreeCollectable&) override {}
    Task<> OnButtonClick();
    Task<> OnHardClick() { return PurchaseForHard(); }

    Ref<Button> _claimButton;
    Ref<Text> _freeText;
};

}  // namespace Borea
