#pragma once

#include "objects/timers/BaseSkipTimeView.h"

namespace Borea {

/// Skips some of a timer for an advert.
class AdsSkipTimeView final : public BaseSkipTimeView {
public:
    void Describe(Fields& field) override;

private:
    void OnInjectComplete() override;
    void OnRender(float secondsLeft) override;

    Ref<RewardedVideoButtonView> _rewardedButton;
};

}  // namespace Borea
