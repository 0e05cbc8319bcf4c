/*
 * Holds tuning values as plain public members, and `Fields` ties each one to the key that it has
 * in the document. Each key is spelled exactly like its member, with a capital first letter,
 * unlike the keys of the hurdle and sink records. The values are stored as they come: the struct
 * does not check ranges, convert units or relate one value to another. A new value needs both a
 * member with a default and a line in `Fields`, because a member without that line is never
 * visited.
 */
#pragma once

#include <string>

#include "model/common/Range.h"

namespace Borea {

/// The flat table of tuning values. One that the document lacks is zero.
struct BaseValuesWrapper {
    // A new world.
    int BootstrapSoftValue = 0;
    // The three starting amounts are independent: leaving out one key sets only that amount to 0.
    int BootstrapHardValue = 0;
    int BootstrapSpeedPotionValue = 0;
    int SoftValuePerItem = 0;

    // The quest widget, skip rewards and advert delays.
    /// The quest pointer shows only below this quest index.
    int QuestPointerIndex = 0;
    /// Seconds before the pointer appears.
    float QuestPointerTimeout = 0;
    /// Below this quest index the widget leaves soft currency out of what is required.
    int QuestShowRequiredSoftIndex = 0;
    // A whole number of seconds, as are the three advert delays that follow, so none of them can
    // hold half a second.
    int SkipTimeRewardSeconds = 0;
    int DelayBannerAfterSeconds = 0;
    // Stored apart from the interval below; changing one of the two leaves the other as it is.
    int DelayInterstitialAfterSeconds = 0;
    /// The least active time between two interstitials.
    int DelayInterstitialDelaySeconds = 0;
    /// How long the character stands in a sink or trigger before it starts to fill.
    float DelayBeforeUpgradeSeconds = 0;
    // Zero both when the key is missing and when 0 is configured; the two cases cannot be told
    // apart here.
    int RateUsAfterIndex = 0;
    // Allows fractions of a second, such as 0.5, unlike the advert delays above.
    float CameraFocusDelaySeconds = 0;
    float BonfireNpcTriggerDistance = 0;
    // Kept exactly as read: it is neither limited to a range nor scaled between 0.5 and 50 here.
    float NpcAlivePercent = 0;
    int AmountPerCounterBoxItem = 0;
    // Has its own key and is not derived from the amount per item above.
    int CounterMaxSoftAmount = 0;

    // Hunger, ice fields and hurdles.
    std::string HungerEnableAfterQuest;
    // Independent of the quest text above, which is empty, not zero, when its key is missing.
    int HungryNpcCount = 0;
    // A rate, so it has to be multiplied by elapsed seconds: 0.5 comes to 5 over 10 seconds.
    float HungerPerSecond = 0;
    float SevereHungerThreshold = 0;
    float AufeisRecoverySeconds = 0;
    /// The share of an ice field's blocks that is granted once the others have been broken.
    float AufeisAutoTakePercent = 0;
    // A switch apart from the range below. The range can be configured while this is false, and it
    // is a null pointer, not a range of zeros, when its key is missing.
    bool HurdleDamageEnabled = false;
    /// How many decorative pieces a hit throws.
    Shared<Range> HurdleDamageRange;
    float BowAreaHidingDelaySeconds = 0;
    /// The settler counter shows after this quest.
    int ShamanActivateQuestIndex = 0;
    /// The number of settlers that the counter shows as the goal.
    int ShamanSaveNpcCount = 0;
    /// Whether clearing a building's foundation clears the hurdles on it.
    bool FoundationCleaning = false;
    // A flag of its own: setting `FoundationCleaning` does not set this one.
    bool FoundationCleaningCollectables = false;

    // Skipping, the shop and offers.
    /// The least time left for which skip buttons show.
    float AdsEnableSkipSeconds = 0;
    // A float, so that it can be below 1 for each second: at 0.1, 60 seconds come to 6.
    float HardPerSecondSkip = 0;
    // Whole seconds, whereas `AdsEnableSkipSeconds` may hold a fraction.
    int AdSkipActivitySeconds = 0;
    // A missing key gives index 0, the lowest that a quest index starts from here, and not a value
    // that means "off".
    int ShopEnableAfterQuestIndex = 0;
    // In hours, while the delays above are in seconds: 1.5 is 90 minutes, or 5400 seconds.
    float EntryOffersDelayHours = 0;
    int EntryOffersAfterQuestIndex = 0;
    // Counts in sessions where the value above counts in quests, so the two numbers cannot be
    // compared.
    int EntryOffersAfterSessionIndex = 0;
    int EntryOffersMaxCount = 0;
    // A document that sets this but omits the frequency below gets its zero, and with it a single
    // offer.
    int NoAdOfferAfterInterstitialCount = 0;
    /// Zero pushes the offer only once.
    int NoAdOfferAfterInterstitialFrequency = 0;
    float ShopOffersSwapSeconds = 0;

    // Mines, popups and unlocks by quest.
    float MinesBarrierExplosionCountdown = 0;
    float MinesBarrierCameraShakeForce = 0;
    // Force and duration are separate keys; if one is missing, it stays 0 whatever the other
    // holds.
    float MinesBarrierCameraShakeDuration = 0;
    float MinesPurchaseResourcesAfterLevels = 0;
    bool PurchaseResourcesWithPopup = false;
    // A text that is empty when its key is missing, whereas the values ending in `QuestIndex` are
    // numbers and fall back to 0. The two forms cannot be exchanged without changing the type.
    std::string TrainRidesEnableAfterQuest;
    bool AutoFocusInsideBuildings = false;
    int SaloonRatsCount = 0;
    std::string SaloonRatsDisableAfterQuest;
    std::string ChangeCityEnableAfterQuestId;
    // Independent of the quest id above; that this quest comes later than the other is not checked
    // here.
    std::string ChangeCityPointerDisableAfterQuestId;
    float ExpeditionIndicatorsMinDistance = 0;
    int ExpeditionIndicatorsSimilarTypesShowCount = 0;
    // A float like the minimum distance above, while the count between them is whole.
    float ExpeditionIndicatorsGroupRadius = 0;
    float DelayTriggeredAfterSeconds = 0;
    float TimeOutTriggeredAfterSeconds = 0;
    // In hours, as is the rollback below, but the three-day offer counts in minutes: 1.5 here
    // equals 90 there.
    float TripleOfferDurationHours = 0;
    float TripleOfferRollbackHours = 0;
    // Whole minutes, in which 24 hours are 1440.
    int ThreeDaysOfferDayMinutes = 0;

    // The HUD, the developer menu, hurdle rewards, side activities and bundles.
    float CollectablesCollapsedCount = 0;
    // The four counts of this group are floats, so a fraction in the document is kept, not cut
    // off.
    float CollectablesExpandedCount = 0;
    float CollectablesExpeditionCollapsedCount = 0;
    float CollectablesExpeditionExpandedCount = 0;
    /// The developer menu's pass phrase.
    std::string SettingsSubway;
    // False unless configured, even when the document holds a pass phrase.
    bool SettingsSubwayEnabled = false;
    float HurdleRewardDelaySeconds = 0;
    // Zero for a missing key, the same as a configured index of 0.
    int HurdleRewardQuestIndex = 0;
    int HurdleRewardMaxCount = 0;
    /// Whether hurdles destroyed in one frame drop a single offer.
    bool HurdleRewardSquashEnabled = false;
    float HurdleRewardCheckRadius = 0;
    // Separate from the radius above: neither is derived from the other, and both may be
    // fractional.
    float HurdleRewardMaxDistance = 0;
    int HurdleRewardMaxCheckAttempts = 0;
    bool PersistBeforeAdsEnabled = false;
    std::string ArchaeologicalHolesEnableAfterQuestId;
    // Has its own key, so it can be nonzero while the quest id above is empty.
    int ArchaeologicalHolesCount = 0;
    int PierMaxFishAmount = 0;
    int CollectionsOpensForCompletion = 0;
    // A missing key leaves this at 0, not at the 1 that would make a multiplication neutral.
    float CollectionsOpensBoostFactor = 0;
    std::string BundlesUrl;
    // Only a flag: the address above is stored as read and nothing is appended to it here.
    bool BundlesUrlAppendVersion = false;
    bool BundlesForceLoadHome = false;

    // Hands over pointers to members and needs no object, so one list can serve any visitor that
    // takes a key and a member. Changing a key's text means that documents with the old key no
    // longer set the member, which then keeps its default.
    static void Fields(auto&& field) {
        field("BootstrapSoftValue", &BaseValuesWrapper::BootstrapSoftValue);
        field("BootstrapHardValue", &BaseValuesWrapper::BootstrapHardValue);
        field("BootstrapSpeedPotionValue", &BaseValuesWrapper::BootstrapSpeedPotionValue);
        field("SoftValuePerItem", &BaseValuesWrapper::SoftValuePerItem);
        field("QuestPointerIndex", &BaseValuesWrapper::QuestPointerIndex);
        field("QuestPointerTimeout", &BaseValuesWrapper::QuestPointerTimeout);
        field("QuestShowRequiredSoftIndex", &BaseValuesWrapper::QuestShowRequiredSoftIndex);
        field("SkipTimeRewardSeconds", &BaseValuesWrapper::SkipTimeRewardSeconds);
        field("DelayBannerAfterSeconds", &BaseValuesWrapper::DelayBannerAfterSeconds);
        // This key and the next differ in one word, and both members are `int`, so swapping them
        // would still compile.
        field("DelayInterstitialAfterSeconds", &BaseValuesWrapper::DelayInterstitialAfterSeconds);
        field("DelayInterstitialDelaySeconds", &BaseValuesWrapper::DelayInterstitialDelaySeconds);
        field("DelayBeforeUpgradeSeconds", &BaseValuesWrapper::DelayBeforeUpgradeSeconds);
        field("RateUsAfterIndex", &BaseValuesWrapper::RateUsAfterIndex);
        field("CameraFocusDelaySeconds", &BaseValuesWrapper::CameraFocusDelaySeconds);
        field("BonfireNpcTriggerDistance", &BaseValuesWrapper::BonfireNpcTriggerDistance);
        field("NpcAlivePercent", &BaseValuesWrapper::NpcAlivePercent);
        field("AmountPerCounterBoxItem", &BaseValuesWrapper::AmountPerCounterBoxItem);
        field("CounterMaxSoftAmount", &BaseValuesWrapper::CounterMaxSoftAmount);
        field("HungerEnableAfterQuest", &BaseValuesWrapper::HungerEnableAfterQuest);
        field("HungryNpcCount", &BaseValuesWrapper::HungryNpcCount);
        field("HungerPerSecond", &BaseValuesWrapper::HungerPerSecond);
        field("SevereHungerThreshold", &BaseValuesWrapper::SevereHungerThreshold);
        field("AufeisRecoverySeconds", &BaseValuesWrapper::AufeisRecoverySeconds);
        field("AufeisAutoTakePercent", &BaseValuesWrapper::AufeisAutoTakePercent);
        field("HurdleDamageEnabled", &BaseValuesWrapper::HurdleDamageEnabled);
        // The converter goes between the configured form and a `Range`; the plain numbers around
        // it need none.
        field("HurdleDamageRange", &BaseValuesWrapper::HurdleDamageRange, RangeConverter{});
        field("BowAreaHidingDelaySeconds", &BaseValuesWrapper::BowAreaHidingDelaySeconds);
        field("ShamanActivateQuestIndex", &BaseValuesWrapper::ShamanActivateQuestIndex);
        field("ShamanSaveNpcCount", &BaseValuesWrapper::ShamanSaveNpcCount);
        field("FoundationCleaning", &BaseValuesWrapper::FoundationCleaning);
        field("FoundationCleaningCollectables", &BaseValuesWrapper::FoundationCleaningCollectables);
        field("AdsEnableSkipSeconds", &BaseValuesWrapper::AdsEnableSkipSeconds);
        field("HardPerSecondSkip", &BaseValuesWrapper::HardPerSecondSkip);
        field("AdSkipActivitySeconds", &BaseValuesWrapper::AdSkipActivitySeconds);
        field("ShopEnableAfterQuestIndex", &BaseValuesWrapper::ShopEnableAfterQuestIndex);
        field("EntryOffersDelayHours", &BaseValuesWrapper::EntryOffersDelayHours);
        field("EntryOffersAfterQuestIndex", &BaseValuesWrapper::EntryOffersAfterQuestIndex);
        field("EntryOffersAfterSessionIndex", &BaseValuesWrapper::EntryOffersAfterSessionIndex);
        field("EntryOffersMaxCount", &BaseValuesWrapper::EntryOffersMaxCount);
        field("NoAdOfferAfterInterstitialCount", &BaseValuesWrapper::NoAdOfferAfterInterstitialCount);
        field("NoAdOfferAfterInterstitialFrequency", &BaseValuesWrapper::NoAdOfferAfterInterstitialFrequency);
        field("ShopOffersSwapSeconds", &BaseValuesWrapper::ShopOffersSwapSeconds);
        field("MinesBarrierExplosionCountdown", &BaseValuesWrapper::MinesBarrierExplosionCountdown);
        field("MinesBarrierCameraShakeForce", &BaseValuesWrapper::MinesBarrierCameraShakeForce);
        field("MinesBarrierCameraShakeDuration", &BaseValuesWrapper::MinesBarrierCameraShakeDuration);
        field("MinesPurchaseResourcesAfterLevels", &BaseValuesWrapper::MinesPurchaseResourcesAfterLevels);
        field("PurchaseResourcesWithPopup", &BaseValuesWrapper::PurchaseResourcesWithPopup);
        field("TrainRidesEnableAfterQuest", &BaseValuesWrapper::TrainRidesEnableAfterQuest);
        field("AutoFocusInsideBuildings", &BaseValuesWrapper::AutoFocusInsideBuildings);
        field("SaloonRatsCount", &BaseValuesWrapper::SaloonRatsCount);
        field("SaloonRatsDisableAfterQuest", &BaseValuesWrapper::SaloonRatsDisableAfterQuest);
        // Ends in `Id`, while `TrainRidesEnableAfterQuest` does not; each key has to keep its own
        // spelling.
        field("ChangeCityEnableAfterQuestId", &BaseValuesWrapper::ChangeCityEnableAfterQuestId);
        field("ChangeCityPointerDisableAfterQuestId", &BaseValuesWrapper::ChangeCityPointerDisableAfterQuestId);
        field("ExpeditionIndicatorsMinDistance", &BaseValuesWrapper::ExpeditionIndicatorsMinDistance);
        field("ExpeditionIndicatorsSimilarTypesShowCount",
              &BaseValuesWrapper::ExpeditionIndicatorsSimilarTypesShowCount);
        field("ExpeditionIndicatorsGroupRadius", &BaseValuesWrapper::ExpeditionIndicatorsGroupRadius);
        field("DelayTriggeredAfterSeconds", &BaseValuesWrapper::DelayTriggeredAfterSeconds);
        field("TimeOutTriggeredAfterSeconds", &BaseValuesWrapper::TimeOutTriggeredAfterSeconds);
        field("TripleOfferDurationHours", &BaseValuesWrapper::TripleOfferDurationHours);
        field("TripleOfferRollbackHours", &BaseValuesWrapper::TripleOfferRollbackHours);
        field("ThreeDaysOfferDayMinutes", &BaseValuesWrapper::ThreeDaysOfferDayMinutes);
        // These four members share one type, so the compiler cannot notice a key paired with the
        // wrong one.
        field("CollectablesCollapsedCount", &BaseValuesWrapper::CollectablesCollapsedCount);
        field("CollectablesExpandedCount", &BaseValuesWrapper::CollectablesExpandedCount);
        field("CollectablesExpeditionCollapsedCount", &BaseValuesWrapper::CollectablesExpeditionCollapsedCount);
        field("CollectablesExpeditionExpandedCount", &BaseValuesWrapper::CollectablesExpeditionExpandedCount);
        field("SettingsSubway", &BaseValuesWrapper::SettingsSubway);
        field("SettingsSubwayEnabled", &BaseValuesWrapper::SettingsSubwayEnabled);
        field("HurdleRewardDelaySeconds", &BaseValuesWrapper::HurdleRewardDelaySeconds);
        field("HurdleRewardQuestIndex", &BaseValuesWrapper::HurdleRewardQuestIndex);
        field("HurdleRewardMaxCount", &BaseValuesWrapper::HurdleRewardMaxCount);
        field("HurdleRewardSquashEnabled", &BaseValuesWrapper::HurdleRewardSquashEnabled);
        field("HurdleRewardCheckRadius", &BaseValuesWrapper::HurdleRewardCheckRadius);
        field("HurdleRewardMaxDistance", &BaseValuesWrapper::HurdleRewardMaxDistance);
        field("HurdleRewardMaxCheckAttempts", &BaseValuesWrapper::HurdleRewardMaxCheckAttempts);
        field("PersistBeforeAdsEnabled", &BaseValuesWrapper::PersistBeforeAdsEnabled);
        field("ArchaeologicalHolesEnableAfterQuestId", &BaseValuesWrapper::ArchaeologicalHolesEnableAfterQuestId);
        field("ArchaeologicalHolesCount", &BaseValuesWrapper::ArchaeologicalHolesCount);
        field("PierMaxFishAmount", &BaseValuesWrapper::PierMaxFishAmount);
        field("CollectionsOpensForCompletion", &BaseValuesWrapper::CollectionsOpensForCompletion);
        field("CollectionsOpensBoostFactor", &BaseValuesWrapper::CollectionsOpensBoostFactor);
        field("BundlesUrl", &BaseValuesWrapper::BundlesUrl);
        field("BundlesUrlAppendVersion", &BaseValuesWrapper::BundlesUrlAppendVersion);
        field("BundlesForceLoadHome", &BaseValuesWrapper::BundlesForceLoadHome);
    }
};

}  // namespace Borea
