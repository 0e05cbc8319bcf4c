#pragma once

#include "base/Subject.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Borea {

class IExpeditionsService;

/// The expeditions button over the dog sled. Its mark lights while an expedition has something for the player: a
/// waiting expedition quest, or goods or hurdles that the active quest wants.
class ExpeditionsView final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// One for each click of the button.
    Observable<Unit> ClickListener() const { return _onClickSubject; }

    void SetActive(bool isActive);

    /// Whether the mark is lit.
    bool HasAttention() const;

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnJournalUpdated();

    Ref<Button> _button;
    Ref<Text> _buttonText;
    Ref<SceneObject> _attentionObject;
    Service<IExpeditionsService> _expeditionsService;
    Subject<Unit> _onClickSubject;
};

}  // namespace Borea
