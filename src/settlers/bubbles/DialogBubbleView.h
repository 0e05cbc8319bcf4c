#pragma once

#include <string>

#include "base/Subject.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "settlers/bubbles/BouncingElement.h"

namespace Engine {
class Button;
}

namespace Tarnis {
class ITutorialService;
}  // namespace Tarnis

namespace Borea {

class DialogBubbleConfig;

/// The button over a settler that starts the talk of a quest.
class DialogBubbleView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// Shows the button, for that quest's lines.
    void Render(std::string questId);
    void Hide() { _element.SetActive(false); }
    bool IsShown() const { return _element.IsShown(); }
    /// Fires when the talk has been heard to its end.
    Observable<> DialogFinishedListener() const { return _onDialogFinished; }

private:
    void OnInjectComplete() override;
    Task<> OnClick();

    BouncingElement _element;
    Ref<Button> _dialogButton;
    Ref<DialogBubbleConfig> _dialogBubbleConfig;
    Service<ITutorialService> _tutorialService;

    std::string _lastRenderQuestId;
    bool _isTalking = false;
    Subject<> _onDialogFinished;
};

}  // namespace Borea
