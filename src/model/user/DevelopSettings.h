#pragma once

#include "model/Model.h"

namespace Borea {

/// The switches of the developer menu, and the character's speeds as it overrides them.
struct DevelopSettings {
    using Builder = RecordBuilder<DevelopSettings>;

    bool PerfGraphEnabled = false;
    bool AutoFocusOnQuests = false;
    bool MightyTools = false;
    bool CameraFollowing = false;
    bool SkipRewardedVideos = false;
    bool SkipInterstitials = false;
    /// Decides alone whether the banner may show while `UseBannerCheatSettings` is on.
    bool BannerEnabled = false;
    bool UseBannerCheatSettings = false;
    bool ShowAdsOfferDebugText = false;
    /// Keeps these settings; otherwise every start makes them anew from the configuration.
    bool SaveCommonsOnBootstrap = false;
    float WalkSpeed = 0;
    float RunSpeed = 0;
    float FreezingSpeed = 0;
    float ShootingSpeed = 0;
    float VaradaSpeed = 0;
    float BoatSpeed = 0;
    float BoosterSpeedFactor = 0;

    static void Fields(auto&& field) {
        field("perfGraphEnabled", &DevelopSettings::PerfGraphEnabled);
        field("autoFocusOnQuests", &DevelopSettings::AutoFocusOnQuests);
        field("mightyTools", &DevelopSettings::MightyTools);
        field("cameraFollowing", &DevelopSettings::CameraFollowing);
        field("skipRewardedVideos", &DevelopSettings::SkipRewardedVideos);
        field("skipInterstitials", &DevelopSettings::SkipInterstitials);
        field("bannerEnabled", &DevelopSettings::BannerEnabled);
        field("useBannerCheatSettings", &DevelopSettings::UseBannerCheatSettings);
        field("showAdsOfferDebugText", &DevelopSettings::ShowAdsOfferDebugText);
        field("saveCommonsOnBootstrap", &DevelopSettings::SaveCommonsOnBootstrap);
        field("walkSpeed", &DevelopSettings::WalkSpeed);
        field("runSpeed", &DevelopSettings::RunSpeed);
        field("freezingSpeed", &DevelopSettings::FreezingSpeed);
        field("shootingSpeed", &DevelopSettings::ShootingSpeed);
        field("varadaSpeed", &DevelopSettings::VaradaSpeed);
        field("boatSpeed", &DevelopSettings::BoatSpeed);
        field("boosterSpeedFactor", &DevelopSettings::BoosterSpeedFactor);
    }
};

}  // namespace Borea
