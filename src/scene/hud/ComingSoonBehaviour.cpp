/*
 * Shows the coming-soon notice, at most once a session, when the journal has run out of quests.
 */
#include "scene/hud/ComingSoonBehaviour.h"

#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "ui/alerts/ComingSoonOverlay.h"

namespace Borea {

void ComingSoonBehaviour::OnInitialized() {
    Observe(&World::Journal).Subscribe(this, [this] { return TryPresent(); });
}

Task<> ComingSoonBehaviour::TryPresent(std::function<void()> onFinished) {
    if (_allowPresent && !_showedInSession && IsQuestLineFinished()) {
        // Set before the await, so a journal change while the overlay opens cannot open a second
        // one.
        _showedInSession = true;
        const auto notice = co_await Ui().OpenOverlayAsync<ComingSoonOverlay>({}, OpenType::Single);
        if (onFinished) notice->CloseListener().Take(1).Subscribe(this, std::move(onFinished));
    } else if (onFinished) {
        // With no notice to close, the caller's next step runs at once.
        onFinished();
    }
}

bool ComingSoonBehaviour::IsQuestLineFinished() const {
    const Shared<Journal> journal = State()->Journal;
    // Without configured quests, an empty active quest does not count as finished.
    return journal && journal->ActiveQuestId.empty() && !Params().Current<ParamsWrapper>()->Progress->Quests.empty();
}

}  // namespace Borea
