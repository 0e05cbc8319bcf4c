#pragma once

#include <any>

#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Borea {

/// A notice that pops up over the world. Its animator leaves the state "Hidden" on the trigger "Show", and decides
/// when to return there.
class NotificationView : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    bool IsShowing() const;
    void Show();
    /// Called just before it is shown, with what was queued for it.
    virtual void SetData(const std::any& data) = 0;

private:
    virtual void OnButtonClick() = 0;

    Ref<Animator> _animator;
    Ref<Button> _button;
};

}  // namespace Borea
