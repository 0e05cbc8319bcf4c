/*
 * Reads typed facts out of a store product, whose contents, features and requirements are mostly
 * text. Custom entries hold "key:value" strings, which CustomValueOf finds and the small getters
 * parse, falling back to a default. AsSatchel and AsSubtract give what a product grants and what
 * it costs in game currency, and AsPockets flattens a satchel into one list. The timing functions
 * combine the product's periods with the user's creation time and purchases.
 */
#include "model/store/ProductExtensions.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "model/collectables/CollectableType.h"
#include "model/collectables/CompositeCollectable.h"
#include "model/converters/CompactItem.h"
#include "model/store/Purchase.h"
#include "model/store/ValuesExtensions.h"
#include "model/user/Properties.h"

namespace Borea::ProductExtensions {

namespace {

using ValuesExtensions::As;

// These two content types are matched by exact text, before AsSatchel tries the rest as
// collectable names.
constexpr std::string_view NoAdsContent = "noAds";
constexpr std::string_view PickaxeContent = "pickaxe";

/// The text after the key in the first custom entry that starts with it; empty without one.
template <class Entry>
std::string CustomValueOf(const List<Entry>& entries, std::string_view key) {
    for (const Shared<Entry>& entry : entries) {
        // The enumeration is taken from the entry's own Type, so one template serves both features
        // and requirements. With the key "offerType:", the value "offerType:Gold1" yields "Gold1".
        if (entry->Type == decltype(Entry::Type)::CustomValue && entry->Value && entry->Value->starts_with(key)) {
            return Replace(*entry->Value, key, "");
        }
    }
    return {};
}

// A null product reads like one without the entry, so getters such as IconIndex and Bonus return
// their defaults for it.
std::string CustomFeature(const Shared<Product>& product, std::string_view key) {
    return product ? CustomValueOf(product->Features, key) : "";
}

}  // namespace

std::vector<TagType> AsTypedTags(const Shared<Product>& product) {
    std::vector<TagType> tags;
    for (const std::string& text : product->Tags) {
        // Tags that name no TagType are left out rather than treated as errors.
        if (const auto tag = TryParseEnum<TagType>(text)) tags.push_back(*tag);
    }
    return tags;
}

bool Has(const Shared<Product>& product, const std::vector<TagType>& tags) {
    const std::vector<TagType> held = AsTypedTags(product);
    // Every requested tag must be held; one match is not enough.
    return product->Tags.IsPresent() && All(tags, [&](TagType tag) { return Contains(held, tag); });
}

Borea::OfferType OfferType(const Shared<Product>& product) {
    return TryParseEnum<Borea::OfferType>(CustomFeature(product, "offerType:")).value_or(OfferType::Unknown);
}

Borea::OfferThemeType OfferThemeType(const Shared<Product>& product) {
    return TryParseEnum<Borea::OfferThemeType>(CustomFeature(product, "themeType:")).value_or(OfferThemeType::Unknown);
}

bool IsPickaxeOffer(const Shared<Product>& product) {
    const Borea::OfferType type = OfferType(product);
    return type == OfferType::Pickaxe1 || type == OfferType::Pickaxe2;
}

int IconIndex(const Shared<Product>& product) {
    return TryParseInt(CustomFeature(product, "iconIndex:")).value_or(0);
}

int Days(const Shared<Product>& product) {
    return TryParseInt(CustomFeature(product, "days:")).value_or(0);
}

float Bonus(const Shared<Product>& product) {
    return TryParseFloat(CustomFeature(product, "bonus:")).value_or(0);
}

int ShowFrequency(const Shared<Product>& product) {
    // Unlike the getters above, this key is looked up among the requirements, not the features.
    return product ? TryParseInt(CustomValueOf(product->Requirements, "showFrequency:")).value_or(0) : 0;
}

List<Collectable> CustomRewardsAtIndex(const Shared<Product>& product, int index) {
    List<Collectable>::Vector rewards;
    // The index itself is the key. For index 2, the value "2:soft:5,hard:1" leaves
    // "soft:5,hard:1", which gives 5 soft and 1 hard.
    for (const std::string& item : Split(CustomFeature(product, Format("{0}:", index)), ',')) {
        // An empty piece, as after a trailing comma, has no fields to parse.
        if (item.empty()) continue;
        const CompactItem fields{item};
        rewards.push_back(Collectable::Of(ParseEnum<CollectableType>(fields[0]), ParseInt(fields[1])));
    }
    return rewards;
}

Satchel AsSatchel(const Shared<Product>& product) {
    if (!product) return {};
    List<Collectable>::Vector collectables;
    std::vector<SpecialType> specials;
    for (const Shared<Content>& content : product->Contents) {
        if (content->Type == NoAdsContent) {
            specials.push_back(SpecialType::NoAds);
        } else if (content->Type == PickaxeContent) {
            // Just the marker is kept here; AsPickaxeDays reads the number that comes with this
            // content.
            specials.push_back(SpecialType::Pickaxe);
        } else if (const auto type = TryParseEnum<CollectableType>(content->Type)) {
            // Content whose type is neither special nor a known collectable adds nothing to the
            // satchel.
            collectables.push_back(Collectable::Of(*type, As<int>(content)));
        }
    }
    return {CompositeCollectable{collectables}, specials};
}

Subtract AsSubtract(const Shared<Product>& product) {
    if (!product) return {};
    List<Collectable>::Vector price;
    for (const Shared<Requirement>& requirement : product->Requirements) {
        // Other requirements are conditions or timing, not a price, so a product without hard or
        // soft values gives an empty subtract.
        if (requirement->Type == RequirementType::HardValue) {
            price.push_back(Collectable::Of(CollectableType::Hard, As<int>(requirement)));
        } else if (requirement->Type == RequirementType::SoftValue) {
            price.push_back(Collectable::Of(CollectableType::Soft, As<int>(requirement)));
        }
    }
    return {CompositeCollectable{price}};
}

int AsPickaxeDays(const Shared<Product>& product) {
    return product ? As<int>(FirstOrDefault(product->Contents, Where(&Content::Type, PickaxeContent))) : 0;
}

std::vector<Pocket> AsPockets(const Satchel& satchel) {
    std::vector<Pocket> pockets;
    for (const auto& collectable : satchel.Collectables) {
        pockets.push_back({.Type = PocketType::Collectable, .Collectable = collectable});
    }
    // Specials follow the collectables, so the order of the pockets does not depend on how the
    // product mixes its contents.
    for (const SpecialType special : satchel.Specials) {
        pockets.push_back({.Type = PocketType::Special, .SpecialType = special});
    }
    return pockets;
}

TimeSpan TimeLeft(const Shared<Product>& product, const IUserService& users) {
    // Both ends in universal time, so that neither the zone nor summer time moves the window.
    const TimeSpan age = DateTime::UtcNow() - DateTime::FromUnixSeconds(users.Latest()->CreatedAt);
    const TimeSpan duration = Duration(product);
    // A cycle is the open window followed by the pause. With a duration of 2 days and a recurrence
    // of 5, the cycle is 7: at age 8 days the remainder is 1, so 1 day is left; at age 10 it is 3,
    // and the result of -1 means that the window is closed.
    const TimeSpan cycle = duration + Recurring(product);
    // A zero cycle must skip the remainder, which would divide by zero.
    return duration - (cycle == TimeSpan::Zero() ? age : TimeSpan::FromTicks(age.Ticks() % cycle.Ticks()));
}

TimeSpan NextAvailableIn(const Shared<Product>& product, const IUserService& users) {
    const TimeSpan rollback = Rollback(product);
    if (rollback == TimeSpan::Zero()) return TimeSpan::Zero();
    const List<Purchase> purchases = users.Latest()->Properties<Properties>()->Purchases;
    const auto latest =
        MaxBy(Filter(purchases, Where(&Purchase::ProductId, product->ProductId)), &Purchase::PurchasedAt);
    // The wait runs from the most recent purchase alone. With a rollback of 24 hours, a purchase 5
    // hours ago leaves 19; one 30 hours ago would leave -6, which is raised to zero.
    return latest ? std::max(rollback - (DateTime::Now() - latest->PurchasedAt), TimeSpan::Zero()) : TimeSpan::Zero();
}

std::string GetProductPriceWithoutDiscountText(const Shared<Product>& product) {
    const float discount =
        As<float>(FirstOrDefault(product->Features, Where(&Feature::Type, FeatureType::DiscountRate)));
    // Undoes the discount, whose rate is a fraction: 7.5 at a rate of 0.25 is 7.5 / 0.75, shown as
    // "10". The text has at most two decimals and no currency.
    return Format("{0:0.##}", NativePrice<float>(product) / (1 - discount));
}

}  // namespace Borea::ProductExtensions
