#pragma once

#include "base/Subject.h"
#include "engine/tween/Tween.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/collectables/Collectable.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectablesService;
class IVirtualTimeService;

/// The bubble of an advert offer on the home HUD: what it gives, and how long it stays, as a draining ring.
class AdOfferView final : public InjectContextBehaviour {
public:
    /// Seconds between two updates of the countdown.
    static constexpr double CountdownStep = 0.5;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    void Render(Shared<Collectable> collectable, float durationSeconds);

    Observable<> ClickListener() const { return _onClickSubject; }
    /// Once, when the time is up.
    Observable<Ref<AdOfferView>> ExpireListener() const { return _onExpire; }

private:
    void OnDisable() override;
    Task<> CountDownAsync(float durationSeconds);

    Ref<Button> _button;
    Ref<Image> _iconImage;
    Ref<Text> _amountText;
    Ref<Image> _progressFill;
    Ref<Text> _progressText;
    Service<IVirtualTimeService> _timeService;
    Service<ICollectablesService> _collectablesService;
    Subject<> _onClickSubject;
    Subject<Ref<AdOfferView>> _onExpire;
    Tween _fillTween;
};

}  // namespace Borea
