/*
 * Declares the expeditions service, which answers from the player's stored records on one side and
 * the configuration on the other. The find methods return null for what is absent, while RecordOf
 * throws, so a method treats a closed locality according to the one it starts from. Level and
 * quest changes come down to SaveAsync, which writes the record of one locality; the bonus is
 * written separately.
 */
#pragma once

#include "framework/context/IContext.h"
#include "world/IExpeditionsService.h"

namespace Borea {

// Forward declarations are enough here: the services are held by reference, and
// ExpeditionsWrapper, though returned by value, has to be complete only where Configured is
// defined or called.
class IVirtualTimeService;
class IWorldService;
struct ExpeditionsWrapper;
struct Properties;
struct QuestValue;
struct World;

/// Works on the latest user's properties and keeps nothing of its own.
class RuntimeExpeditionsService final : public IExpeditionsService {
public:
    // The services are kept as references, so they must outlive this object.
    RuntimeExpeditionsService(IWorldService& worlds, IUserService& user, IParamsService& params,
                              IAnalyticsService& analytics, IVirtualTimeService& time)
        : _worlds(worlds), _user(user), _params(params), _analytics(analytics), _time(time) {}

    Task<> UnlockAsync(LocalityType locality) override;

    Shared<ExpeditionLevel> TryGetCollectables(LocalityType locality) const override;
    Shared<ExpeditionLevel> TryGetCollectables(LocalityType locality, int level) const override;
    Shared<ExpeditionLevel> TryGetHurdles(LocalityType locality) const override;
    Shared<ExpeditionLevel> TryGetHurdles(LocalityType locality, int level) const override;

    Task<> LevelAddAsync(LocalityType locality, int level) override;
    Task<> LevelUnlockAsync(LocalityType locality, int level) override;
    Task<> LevelStartAsync(LocalityType locality, int level) override;
    Task<> LevelUpdateAsync(LocalityType locality, int level, ExpeditionLevelState state) override;
    Task<> LevelCompletedAsync(LocalityType locality, int level) override;

    RunningQuest TryGetQuest(LocalityType locality) const override;
    RunningQuest TryGetQuest(LocalityType locality, int level) const override;
    bool IsQuestReady(const std::string& id) const override;

    Task<> QuestUnlockAsync(std::string questId) override;
    Task<> QuestUpdateAsync(std::string questId, int value) override;
    Task<> QuestCompleteAsync(std::string questId) override;

    Task<> AppendBonusAsync(float bonusAmount, TimeSpan duration) override;
    float BonusValue() const override;
    bool BonusActive() const override;
    TimeSpan BonusTimeLeft() const override;

private:
    using Levels = std::vector<Shared<ExpeditionLevel>>;

    Shared<Properties> Props() const;
    /// The player's progress in the locality; absent while it is not open.
    Shared<ExpeditionIndex> FindRecord(LocalityType locality) const;
    /// The same, but throws instead.
    Shared<ExpeditionIndex> RecordOf(LocalityType locality) const;
    // Null both for a quest that is not configured and for one whose locality is not open.
    Shared<ExpeditionIndex> FindRecordOfQuest(const std::string& questId) const;
    Task<> SaveAsync(const Shared<ExpeditionIndex>& record);
    // The list replaces all of the record's levels, so unchanged entries have to be passed along
    // too.
    Task<> SaveLevelsAsync(const Shared<ExpeditionIndex>& record, List<ExpeditionLevelIndex> levels);
    Task<> SaveQuestAsync(const Shared<ExpeditionIndex>& record, const Shared<ExpeditionQuestIndex>& entry);
    int TotalTries() const;
    // The record has to be the one from ahead of the completion, so that a first completion can be
    // told from a repeat.
    void ReportCompletion(const ExpeditionIndex& before, int level) const;

    ExpeditionsWrapper Configured() const;
    Shared<ExpeditionQuest> FindQuest(const std::string& id) const;
    Levels LevelsOf(LocalityType locality) const;
    /// The variants that are played while the quest runs; without a quest, the plain ones.
    Levels LevelsOf(LocalityType locality, const std::string& questId) const;
    /// Those not yet seen first and the completed ones last.
    Levels OpenLevelsOf(LocalityType locality) const;

    Shared<World> LatestWorld() const;
    // Null when there is no world or the world has no journal.
    Shared<QuestValue> JournalQuest() const;
    Shared<ExpeditionLevel> FirstWithWantedCollectable(const Levels& levels) const;
    Shared<ExpeditionLevel> FirstWithWantedHurdle(const Levels& levels) const;

    IWorldService& _worlds;
    IUserService& _user;
    IParamsService& _params;
    IAnalyticsService& _analytics;
    IVirtualTimeService& _time;
};

}  // namespace Borea
