/*
 * Offers an event system held by a component as the input service. Waking claims the single slot,
 * so a second component that wakes while the first lives has its object destroyed.
 */
#pragma once

#include "framework/injection/SingleInstance.h"
#include "framework/input/IInputService.h"

namespace Tarnis {

/// The root scene's event system, as a service.
class SharedEventSystemBehaviour final : public Component,
                                         public IInputService,
                                         public SingleInstance<SharedEventSystemBehaviour> {
public:
    void Describe(Fields& field) override;

    // Needs the described field to be set.
    EventSystem& Default() const override { return *_currentSystem; }
    void Enabled(bool isEnabled) override;

private:
    void Awake() override { BecomeInstance(*this); }

    Ref<EventSystem> _currentSystem;
};

}  // namespace Tarnis
