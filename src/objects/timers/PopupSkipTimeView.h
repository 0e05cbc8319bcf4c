#pragma once

#include "objects/timers/BaseSkipTimeView.h"

namespace Borea {

/// Opens the screen that offers both an advert and hard currency.
class PopupSkipTimeView final : public BaseSkipTimeView {
public:
    void Describe(Fields& field) override;

private:
    void OnInjectComplete() override;
    void OnRender(float secondsLeft) override { RenderAdvertCaption(secondsLeft); }
    Task<> OpenOverlayAsync();

    Ref<Button> _button;
};

}  // namespace Borea
