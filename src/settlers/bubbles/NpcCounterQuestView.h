#pragma once

#include "base/Subject.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/expeditions/ExpeditionIndex.h"
#include "model/expeditions/ExpeditionQuest.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

/// Over the shaman: the progress of a rescue quest, and the button that takes its rewards.
class NpcCounterQuestView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    void Render(const Shared<ExpeditionQuestIndex>& quest, const Shared<ExpeditionQuest>& value);
    Observable<Shared<ExpeditionQuest>> TakeListener() const { return _onTakeSubject; }

private:
    void OnInjectComplete() override;

    Ref<Text> _counterText;
    Ref<Image> _progressImage;
    Ref<Button> _takeButton;

    Shared<ExpeditionQuest> _currentQuest;
    Subject<Shared<ExpeditionQuest>> _onTakeSubject;
};

}  // namespace Borea
