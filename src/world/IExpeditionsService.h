#pragma once

#include <string>

#include "base/Task.h"
#include "base/TimeSpan.h"
#include "model/expeditions/ExpeditionIndex.h"
#include "model/expeditions/ExpeditionLevel.h"

namespace Borea {

/// The answer to a question about a locality's running quest, which is its first that is not completed.
struct RunningQuest {
    /// Set whenever the locality has a running quest, whatever the answer.
    Shared<ExpeditionQuestIndex> Index;
    bool WantsProgress = false;

    explicit operator bool() const { return WantsProgress; }
};

/// Reads and changes the player's expedition progress, which is kept in the user's properties.
/// Changing a level of a locality that is not open is an `InvalidOperationError`.
class IExpeditionsService {
public:
    virtual ~IExpeditionsService() = default;

    /// Opens a locality with all its levels locked.
    virtual Task<> UnlockAsync(LocalityType locality) = 0;

    /// The best open level that yields what the journal's active quest collects, or none.
    virtual Shared<ExpeditionLevel> TryGetCollectables(LocalityType locality) const = 0;
    /// The plain variant of the level, if it yields that.
    virtual Shared<ExpeditionLevel> TryGetCollectables(LocalityType locality, int level) const = 0;
    /// The same for the hurdles that the active quest destroys. For one level, the locality need not be open.
    virtual Shared<ExpeditionLevel> TryGetHurdles(LocalityType locality) const = 0;
    virtual Shared<ExpeditionLevel> TryGetHurdles(LocalityType locality, int level) const = 0;

    /// Adds a missing level as locked.
    virtual Task<> LevelAddAsync(LocalityType locality, int level) = 0;
    /// Lower levels that are still locked become viewed.
    virtual Task<> LevelUnlockAsync(LocalityType locality, int level) = 0;
    /// Counts one more try.
    virtual Task<> LevelStartAsync(LocalityType locality, int level) = 0;
    /// A viewed or completed level stays as it is.
    virtual Task<> LevelUpdateAsync(LocalityType locality, int level, ExpeditionLevelState state) = 0;
    /// Checks no objective and unlocks no further level. It reports the outcome from the latest inflated world, so
    /// call it before the home world is inflated again.
    virtual Task<> LevelCompletedAsync(LocalityType locality, int level) = 0;

    /// Whether the running quest still wants progress.
    virtual RunningQuest TryGetQuest(LocalityType locality) const = 0;
    /// Whether completing the level would count for the running quest.
    virtual RunningQuest TryGetQuest(LocalityType locality, int level) const = 0;
    /// Whether a rescue quest has reached its count.
    virtual bool IsQuestReady(const std::string& id) const = 0;

    virtual Task<> QuestUnlockAsync(std::string questId) = 0;
    /// Records a level that has counted for the quest.
    virtual Task<> QuestUpdateAsync(std::string questId, int value) = 0;
    virtual Task<> QuestCompleteAsync(std::string questId) = 0;

    /// Starts or extends the bonus. The time adds up, while the amount replaces the stored one.
    virtual Task<> AppendBonusAsync(float bonusAmount, TimeSpan duration) = 0;
    /// The fraction added to what an expedition brings back; 0 without a running bonus.
    virtual float BonusValue() const = 0;
    virtual bool BonusActive() const = 0;
    virtual TimeSpan BonusTimeLeft() const = 0;
};

}  // namespace Borea
