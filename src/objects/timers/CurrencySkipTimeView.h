#pragma once

#include "objects/timers/BaseSkipTimeView.h"

namespace Borea {

/// Finishes a timer for the hard currency that it shows.
class CurrencySkipTimeView final : public BaseSkipTimeView {
public:
    void Describe(Fields& field) override;

private:
    void OnInjectComplete() override;
    bool IsSendRewardedOfferEventAvailable() const override { return false; }
    void OnRender(float secondsLeft) override;

    Ref<Button> _button;
    Ref<Text> _priceText;
    int _lastRequiredHard = 0;
    float _lastSecondsLeft = 0;
};

}  // namespace Borea
