/*
 * Adds a press effect and a click event to a control. State changes arrive through
 * `OnStateChanged`, which stamps the time of each press or release and, for the animated
 * transition, fires the state's trigger. The squash is not stepped each frame: `Influence`
 * computes it from that time stamp.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/WidgetContext.h"

namespace Engine {
namespace {

constexpr float SquashDepth = 0.07f;
constexpr float PressSeconds = 0.05f;
constexpr float ReboundSeconds = 0.25f;

}  // namespace

void Button::Describe(Fields& field) {
    Control::Describe(field);
    field("transition", _transition);
}

void Button::Influence(WidgetContext& context) const {
    Control::Influence(context);
    if (const float squash = Squash(); squash != 0) {
        context.ZoomAbout(Owner().TransformPoint(AtDepth(Rectangle().LocalRect().Center())), 1 - SquashDepth * squash);
    }
}

void Button::OnStateChanged() {
    const bool down = State() == ControlState::Pressed;
    // Stamped only when the pressed state flips, so a hover change during the rebound does not
    // restart it.
    if (std::exchange(_down, down) != down) _movedAt = GameTime().UnscaledNow;
    if (_transition == ButtonTransition::Animation) FireTrigger();
}

void Button::FireTrigger() {
    const Ref<Animator> animator = Owner().GetComponent<Animator>();
    if (!animator) return;
    // In the order of the states.
    const std::array names{&_triggers.Normal, &_triggers.Highlighted, &_triggers.Pressed, &_triggers.Selected,
                           &_triggers.Disabled};
    // A trigger set earlier but not yet used up would otherwise still fire after the new one.
    for (const std::string* name : names) {
        if (animator->HasParameter(*name)) animator->ResetTrigger(*name);
    }
    const std::string& entered = *names[static_cast<std::size_t>(State())];
    if (animator->HasParameter(entered)) animator->SetTrigger(entered);
}

float Button::Squash() const {
    if (_transition != ButtonTransition::Squash) return 0;
    const auto elapsed = static_cast<float>(GameTime().UnscaledNow - _movedAt);
    if (_down) return Clamp01(elapsed / PressSeconds);
    const float rebound = Clamp01(elapsed / ReboundSeconds);
    // A fading cosine that overshoots once: halfway, at 0.125 s, it is 0.5 * cos(0.75 * Pi), about
    // -0.35, which makes the picture some 2.5% larger than normal.
    return (1 - rebound) * std::cos(rebound * 1.5f * Pi);
}

}  // namespace Engine
