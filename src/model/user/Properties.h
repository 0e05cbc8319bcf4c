#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "model/expeditions/ExpeditionIndex.h"
#include "model/store/Purchase.h"
#include "model/user/BoosterIndex.h"
#include "model/user/DevelopSettings.h"
#include "model/user/OffersIndex.h"
#include "model/user/ParamsIndex.h"
#include "model/user/TutorialStepType.h"

namespace Borea {

/// What the game keeps for the player apart from any world.
struct Properties {
    class Builder;

    DateTime SessionStartedAt = DateTime::Now();
    /// The home world; empty until one is created.
    std::string DefaultWorldId;
    std::optional<bool> ProductAnalyticsEnabled;
    int ActiveTimeSeconds = 0;
    /// The active time at the last interstitial advert.
    int LastAfterDelaySeconds = 0;
    /// How many settlers were placed at the counter instead of walking there.
    int NpcImmediately = 0;
    int InterstitialsCounter = 0;
    bool ComicViewed = false;
    /// The save leaves out false, so a hidden HUD is back after a restart.
    bool HudEnabled = true;
    Shared<Borea::DevelopSettings> DevelopSettings;
    Shared<Borea::ParamsIndex> ParamsIndex;
    Shared<Borea::OffersIndex> OffersIndex;
    Shared<ExpeditionBonusIndex> ExpeditionBonus;
    List<Purchase> Purchases;
    List<std::string> PlayedCutscenes;
    List<TutorialStepType> TutorialSteps;
    List<ExpeditionIndex> Expeditions;
    List<BoosterIndex> Boosters;

    // Only old saves have these.
    List<ExpeditionQuestIndex> ExpeditionQuests;
    Shared<Borea::PowerfulPickaxeIndex> PowerfulPickaxeIndex;

    static Properties Blank() { return {.SessionStartedAt = {}, .HudEnabled = false}; }

    static void Fields(auto&& field) {
        field("sessionStartAt", &Properties::SessionStartedAt);
        field("defaultWorldId", &Properties::DefaultWorldId);
        field("productAnalyticsEnabled", &Properties::ProductAnalyticsEnabled);
        field("activeTimeSeconds", &Properties::ActiveTimeSeconds);
        field("lastAfterDelaySeconds", &Properties::LastAfterDelaySeconds);
        field("npcImmediately", &Properties::NpcImmediately);
        field("interstitialsCounter", &Properties::InterstitialsCounter);
        field("comicViewed", &Properties::ComicViewed);
        field("hudEnabled", &Properties::HudEnabled);
        field("developerSettings", &Properties::DevelopSettings);
        field("paramsIndex", &Properties::ParamsIndex);
        field("offersIndex", &Properties::OffersIndex);
        field("expeditionBonus", &Properties::ExpeditionBonus);
        field("purchases", &Properties::Purchases);
        field("playedCutscenes", &Properties::PlayedCutscenes);
        field("tutorialSteps", &Properties::TutorialSteps);
        field("expeditions", &Properties::Expeditions);
        field("boosters", &Properties::Boosters);
        field("expeditionQuests", &Properties::ExpeditionQuests);
        field("powerfulPickaxeIndex", &Properties::PowerfulPickaxeIndex);
    }
};

/// A mutable copy of the properties.
class Properties::Builder : public RecordBuilder<Properties> {
public:
    Builder() = default;

    /// Lists that the original lacks start empty.
    explicit Builder(const Properties& properties);
};

}  // namespace Borea

extern template const Base::RecordSchema& Base::SchemaOf<Borea::Properties>();
