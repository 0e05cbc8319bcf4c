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
    void Hide();
    bool IsShown() const { return _element.IsShown(); }
    /// Fires when the talk has been heard to its end.
    Observable<> DialogFinishedListener() const { return _onDialogFinished; }
    /// Whether the button is up or its talk goes on, on each change: so long the settler waits for the player.
    Observable<bool> EngagedListener() const { return _onEngaged; }

private:
    void OnInjectComplete() override;
    Task<> OnClick();
    void ReportEngaged();

    BouncingElement _element;
    Ref<Button> _dialogButton;
    Ref<DialogBubbleConfig> _dialogBubbleConfig;
    Service<ITutorialService> _tutorialService;

    std::string _lastRenderQuestId;
    bool _isTalking = false;
    bool _wasEngaged = false;
    Subject<> _onDialogFinished;
    Subject<bool> _onEngaged;
};

}  // namespace Borea
