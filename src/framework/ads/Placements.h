#pragma once

#include <string>
#include <utility>

#include "model/ads/IAdPlacement.h"

// The occasions of the game's adverts, each with its usual name: `Ads().RewardedAsync(SkipTimeReward{})`.
namespace Tarnis {

/// A placement of one type that is nothing but its name.
template <PlacementType Kind>
class NamedPlacement : public IAdPlacement {
public:
    explicit NamedPlacement(std::string name) : _name(std::move(name)) {}

    std::string Name() const final { return _name; }
    PlacementType Type() const final { return Kind; }

private:
    std::string _name;
};

using RewardedPlacement = NamedPlacement<PlacementType::Rewarded>;
using DefaultInterstitial = NamedPlacement<PlacementType::Interstitial>;

/// Starts the powerful-pickaxe booster.
struct ActivatePowerfulPickaxe final : RewardedPlacement {
    explicit ActivatePowerfulPickaxe(std::string name = "ad_rewarded_activate_powerful_pickaxe")
        : NamedPlacement(std::move(name)) {}
};

/// A free collectable other than soft currency.
struct AddCollectablesReward final : RewardedPlacement {
    explicit AddCollectablesReward(std::string name = "ad_rewarded_add_collectables")
        : NamedPlacement(std::move(name)) {}
};

/// The offer that a destroyed hurdle drops.
struct AddDropCollectablesReward final : RewardedPlacement {
    explicit AddDropCollectablesReward(std::string name = "ad_rewarded_add_drop_collectables")
        : NamedPlacement(std::move(name)) {}
};

/// A collectable offered on the home HUD.
struct AddOfferedCollectablesReward final : RewardedPlacement {
    explicit AddOfferedCollectablesReward(std::string name = "ad_rewarded_add_offered_collectables")
        : NamedPlacement(std::move(name)) {}
};

/// Free soft currency.
struct AddSoftReward final : RewardedPlacement {
    explicit AddSoftReward(std::string name = "ad_rewarded_add_soft") : NamedPlacement(std::move(name)) {}
};

/// The price of a store product, which may give it a name of its own.
struct DefaultReward final : RewardedPlacement {
    explicit DefaultReward(std::string name = "ad_rewarded_default") : NamedPlacement(std::move(name)) {}
};

/// The resource stand of an expedition.
struct ExpeditionResourceReward final : RewardedPlacement {
    explicit ExpeditionResourceReward(std::string name = "ad_rewarded_expedition_resources")
        : NamedPlacement(std::move(name)) {}
};

/// Shortens a timer.
struct SkipTimeReward final : RewardedPlacement {
    explicit SkipTimeReward(std::string name = "ad_rewarded_skip_time") : NamedPlacement(std::move(name)) {}
};

/// After a stretch of active play.
struct InterstitialAfterDelay final : DefaultInterstitial {
    explicit InterstitialAfterDelay(std::string name = "ad_interstitial_after_delay")
        : NamedPlacement(std::move(name)) {}
};

/// After a construction has finished.
struct InterstitialBuildingComplete final : DefaultInterstitial {
    explicit InterstitialBuildingComplete(std::string name = "ad_interstitial_building_complete")
        : NamedPlacement(std::move(name)) {}
};

/// After a pile was picked up.
struct InterstitialCollectablesTake final : DefaultInterstitial {
    explicit InterstitialCollectablesTake(std::string name = "ad_interstitial_take_collectables")
        : NamedPlacement(std::move(name)) {}
};

/// At the end of an expedition.
struct InterstitialCompleteExpedition final : DefaultInterstitial {
    explicit InterstitialCompleteExpedition(std::string name = "ad_interstitial_complete_expedition")
        : NamedPlacement(std::move(name)) {}
};

/// After a frozen settler was rescued.
struct InterstitialCompleteResque final : DefaultInterstitial {
    explicit InterstitialCompleteResque(std::string name = "ad_interstitial_complete_rescue")
        : NamedPlacement(std::move(name)) {}
};

/// After a hurdle was destroyed.
struct InterstitialHurdleComplete final : DefaultInterstitial {
    explicit InterstitialHurdleComplete(std::string name = "ad_interstitial_complete_hurdle")
        : NamedPlacement(std::move(name)) {}
};

/// At the start of an expedition.
struct InterstitialStartExpedition final : DefaultInterstitial {
    explicit InterstitialStartExpedition(std::string name = "ad_interstitial_start_expedition")
        : NamedPlacement(std::move(name)) {}
};

/// After the trading post's screen has closed.
struct InterstitialTradeComplete final : DefaultInterstitial {
    explicit InterstitialTradeComplete(std::string name = "ad_interstitial_trade_complete")
        : NamedPlacement(std::move(name)) {}
};

/// After an upgrade's result screen has closed.
struct InterstitialUpgradeComplete final : DefaultInterstitial {
    explicit InterstitialUpgradeComplete(std::string name = "ad_interstitial_upgrade_complete")
        : NamedPlacement(std::move(name)) {}
};

}  // namespace Tarnis
