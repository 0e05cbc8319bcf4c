#pragma once

#include <string_view>

#include "base/TimeSpan.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/Model.h"

namespace Engine {
class Button;
class Sprite;
class Text;
}  // namespace Engine

namespace Borea {

class ActivityProgressView;
class IVirtualTimeService;

/// The panel of a timer: its gauge, the level, the time left and, at the end, the button that claims it.
class ActivityTimerView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    void Initialize(const Sprite& icon, std::string_view levelLabel);
    void RenderValue(TimeSpan timeLeft, TimeSpan duration, TimeSpan loop);
    void RenderFull();

    Observable<> ClaimListener() const;

private:
    void SetReady(bool isReady);

    Ref<ActivityProgressView> _gauge;
    Ref<Text> _timerText;
    Ref<Text> _readyText;
    Ref<Text> _amountText;
    Ref<Button> _completeButton;
    Service<IVirtualTimeService> _timeService;
};

}  // namespace Borea
