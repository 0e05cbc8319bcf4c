#pragma once

#include <functional>

#include "world/store/StoreBehaviour.h"

namespace Borea {

/// Tells the player, at most once in a scene, that the quest line has ended for now.
class ComingSoonBehaviour final : public StoreBehaviour {
public:
    /// From now on each change of the journal may bring up the notice.
    void AllowPresent() { _allowPresent = true; }
    /// Keeps the notice from showing in this scene.
    void MarkShown() { _showedInSession = true; }
    /// Ends when the notice is open. `onFinished` runs when it closes, or at once when there is none.
    Task<> TryPresent(std::function<void()> onFinished = {});

private:
    void OnInitialized() override;
    bool IsQuestLineFinished() const;

    bool _showedInSession = false;
    bool _allowPresent = false;
};

}  // namespace Borea
