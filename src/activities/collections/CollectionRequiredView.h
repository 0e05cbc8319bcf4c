#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/collectables/Collectable.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectablesService;

/// One piece of a collection on its card: held against required, with a button that shows where it is found.
class CollectionRequiredView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    void Render(const Shared<Collectable>& collectable, WorldStore worldStore);
    void RefreshVisual();
    Observable<CollectableType> FocusListener() const { return _focusSubject; }

private:
    Ref<Image> _icon;
    Ref<Text> _requiredText;
    Ref<Text> _currentText;
    Ref<Button> _focusButton;
    Color _currentEnoughTextColor{1, 1, 1, 1};
    Color _currentNotEnoughTextColor{1, 1, 1, 1};
    Service<ICollectablesService> _collectablesService;

    WorldStore _worldStore;
    Shared<Collectable> _collectable;
    Subject<CollectableType> _focusSubject;
};

}  // namespace Borea
