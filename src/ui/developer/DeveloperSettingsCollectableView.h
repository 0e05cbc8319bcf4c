#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/collectables/Collectable.h"

namespace Engine {
class Button;
class Image;
class InputField;
}  // namespace Engine

namespace Borea {

class ICollectablesService;

/// A row for one kind of collectable: its icon, an amount and add and remove buttons. A kind without an icon hides it.
class DeveloperSettingsCollectableView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    void Render(CollectableType type, int amount);
    CollectableType Type() const { return _type; }
    /// The typed amount; nothing is reported while it is no whole number.
    Observable<Collectable> AddListener() const { return _addSubject; }
    Observable<Collectable> RemoveListener() const { return _removeSubject; }

private:
    void Emit(Subject<Collectable>& subject);

    Ref<Image> _icon;
    Ref<InputField> _amountInputField;
    Ref<Button> _addButton;
    Ref<Button> _removeButton;
    Service<ICollectablesService> _collectablesService;
    CollectableType _type = CollectableType::None;
    Subject<Collectable> _addSubject;
    Subject<Collectable> _removeSubject;
};

}  // namespace Borea
