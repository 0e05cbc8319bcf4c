#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Borea {

/// A button that completes the quest line's trigger quest of its id when pressed.
class UiTriggerQuestView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    const std::string& TriggerId() const { return _triggerId; }
    void Initialize(WorldStore worldStore) { _worldStore = std::move(worldStore); }
    void OnButtonClick();

private:
    std::string _triggerId;
    Ref<Button> _triggerButton;
    WorldStore _worldStore;
};

}  // namespace Borea
