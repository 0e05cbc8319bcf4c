/*
 * Checks the store's products against the conventions that their ids, tags and custom features
 * must keep. CheckShop loads the configuration once, hands the product list to the id, shop
 * product and offer checks, and examines the sections and the "ads" products itself. The offer
 * checks read "key:value" texts out of a product's features through CustomValue, and OfferTypeOf
 * turns one of these into an enum value. Findings are added to the Check and the run goes on, so
 * one mistake can appear in several of them. The order of the products matters where a check takes
 * the first match.
 */
#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "base/Service.h"
#include "base/Text.h"
#include "commerce/store/StoreExtensions.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "engine/ui/Sprite.h"
#include "model/params/ParamsWrapper.h"
#include "model/store/ProductExtensions.h"
#include "presentation/catalogues/AssetCatalogue.h"

namespace Tools {
namespace {

using namespace Tarnis;
using Borea::CollectableType;
using Borea::TagType;

constexpr auto StoreFile = "content/config/store.json";

// The match is exact and minds case, unlike the section test in CheckShop, which lowers the tag
// first.
bool HasTag(const Shared<Product>& product, std::string_view tag) {
    return Any(product->Tags, [&](const std::string& own) { return own == tag; });
}

/// The base id of a family of three tabs, which its members contain by design.
bool IsTabFamily(const std::string& base, const std::string& member) {
    return member == base + ".left" || member == base + ".middle" || member == base + ".right";
}

// Compares each product with the whole list, so a pair is seen from both sides and the finding
// lands on the shorter id, the one contained in the other.
void CheckIds(Check& check, const List<Product>& products) {
    const std::string prefix = std::string(Borea::PackageId) + ".";
    for (const Shared<Product>& product : products) {
        const std::string& id = product->ProductId;
        // The size test catches an id that is the bare prefix with no name after it.
        if (!id.starts_with(prefix) || id.size() == prefix.size()) {
            check.Add(StoreFile, id, Format("an id is {0} and a name", prefix));
        }
        for (const Shared<Product>& other : products) {
            // With the ids "p.gem" and "p.gems" the first is reported, since find looks for it
            // anywhere in the second. "p.gem.left" is excused as a tab of "p.gem", but
            // "p.gem.left2" is not. Equal ids are passed over here.
            if (other == product || other->ProductId == id || IsTabFamily(id, other->ProductId)) continue;
            if (other->ProductId.find(id) != std::string::npos) {
                check.Add(StoreFile, id, Format("is part of the id {0}, so their rollbacks mix", other->ProductId));
            }
        }
    }
}

// Stops at the first fault in the tags, because the later steps rely on a valid section; after
// that, each collectable the product gives is checked and can add its own findings.
void CheckShopProduct(Check& check, const Borea::ParamsWrapper& params, const Shared<Product>& product) {
    const std::string& id = product->ProductId;
    // The size is tested first, so that reading Tags[0] here and Tags[1] below stays in range.
    if (product->Tags.size() < 2 || product->Tags[0] != "shop") {
        return check.Add(StoreFile, id, "a shop product's tags are \"shop\" and its section");
    }
    if (!TryParseEnum<TagType>(product->Tags[1])) {
        return check.Add(StoreFile, id, Format("\"{0}\" names no section", product->Tags[1]));
    }
    const Borea::Satchel satchel = Borea::ProductExtensions::AsSatchel(product);
    const int iconIndex = Borea::ProductExtensions::IconIndex(product);
    const bool free = Any(product->Requirements, Where(&Requirement::Type, RequirementType::Free));
    for (const Shared<Borea::Collectable>& item : satchel.Collectables) {
        // The picture's name joins the asset name of the item's type and the product's icon index
        // with a hyphen, so a product with two collectables needs two pictures of the same index.
        const std::string picture =
            Format("{0}-{1}", Borea::AssetName(Borea::SpriteFolders::Shop, item->Type), iconIndex);
        if (!Engine::Sprite::Find(picture)) check.Add(StoreFile, id, Format("there is no picture {0}", picture));
        // Hard currency and the contents of a free product need no exchange rate, but their
        // pictures have been checked by now.
        if (item->Type == CollectableType::Hard || free) continue;
        if (!Any(params.Collectables->Exchanges, Where(&Borea::CollectableExchange::Type, item->Type))) {
            check.Add(StoreFile, id, Format("sells {0}, which has no exchange rate", NameOf(item->Type)));
        }
    }
}

/// The places where an offer can be shown; an offer needs one of them.
constexpr std::string_view OfferPlaces[] = {"shop",       "entry", "left",   "right", "pickaxe",
                                            "expedition", "map",   "triple", "ads"};

std::vector<std::string> CustomEntries(const Shared<Product>& product) {
    std::vector<std::string> entries;
    // A custom feature without a value is left out, so callers can read the texts without testing
    // for null.
    for (const Shared<Feature>& feature : product->Features) {
        if (feature->Type == FeatureType::CustomValue && feature->Value) entries.push_back(*feature->Value);
    }
    return entries;
}

/// The text after "key:" in the product's first custom feature with that key.
std::optional<std::string> CustomValue(const Shared<Product>& product, std::string_view key) {
    // The colon belongs to the prefix, so the key "bonus" does not match "bonusDays:3". "days:7"
    // gives "7", while a bare "days:" gives an empty text rather than nullopt; callers that need
    // content must test for both.
    const std::string prefix = std::string(key) + ":";
    for (const std::string& entry : CustomEntries(product)) {
        if (entry.starts_with(prefix)) return entry.substr(prefix.size());
    }
    return std::nullopt;
}

// These keys are optional here: a missing one passes, and one that is present must parse. Whether
// a product needs a key at all is decided by the checks for its kind of offer.
void CheckCustomKeys(Check& check, const Shared<Product>& product) {
    const std::string& id = product->ProductId;
    if (const auto type = CustomValue(product, "offerType"); type && !TryParseEnum<Borea::OfferType>(*type)) {
        check.Add(StoreFile, id, Format("\"{0}\" names no offer type", *type));
    }
    if (const auto theme = CustomValue(product, "themeType"); theme && !TryParseEnum<Borea::OfferThemeType>(*theme)) {
        check.Add(StoreFile, id, Format("\"{0}\" names no theme", *theme));
    }
    for (const char* key : {"iconIndex", "days"}) {
        if (const auto value = CustomValue(product, key); value && !TryParseInt(*value)) {
            check.Add(StoreFile, id, Format("{0}: is not a whole number", key));
        }
    }
    if (const auto bonus = CustomValue(product, "bonus"); bonus && !TryParseFloat(*bonus)) {
        check.Add(StoreFile, id, "bonus: is not a number");
    }
    // The two names let through are not collectables, so they must be excused before the enum is
    // tried.
    for (const Shared<Content>& content : product->Contents) {
        if (content->Type == "noAds" || content->Type == "pickaxe") continue;
        if (!TryParseEnum<CollectableType>(content->Type)) {
            check.Add(StoreFile, id,
                      Format("sells \"{0}\", which is neither noAds, pickaxe nor a collectable", content->Type));
        }
    }
}

// A missing offerType and one that does not parse both give Unknown. A misspelt type on a product
// tagged "offer" is therefore reported twice, by CheckCustomKeys for its spelling and by
// CheckOffer for having no type.
Borea::OfferType OfferTypeOf(const Shared<Product>& product) {
    const auto type = CustomValue(product, "offerType");
    return type ? TryParseEnum<Borea::OfferType>(*type).value_or(Borea::OfferType::Unknown) : Borea::OfferType::Unknown;
}

/// A tab's variant is shown on the screen of its base offer.
void CheckOffer(Check& check, const List<Product>& products, const Shared<Product>& product) {
    const std::string& id = product->ProductId;
    // A product is a variant if some id in the list plus a side gives its own id, so a tab whose
    // base is not listed needs a place tag of its own.
    const bool variant = Any(products, [&](const Shared<Product>& base) { return IsTabFamily(base->ProductId, id); });
    if (!variant && !Any(OfferPlaces, [&](std::string_view place) { return HasTag(product, place); })) {
        check.Add(StoreFile, id, "an offer is also tagged with the place that shows it");
    }
    if (OfferTypeOf(product) == Borea::OfferType::Unknown) {
        check.Add(StoreFile, id, "an offer needs an offerType: that picks its widget and pictures");
    }
}

/// Each day's rewards are "type:amount" pairs of collectable names, such as "wood:5,soft:10".
void CheckThreeDaysOffer(Check& check, const Shared<Product>& product) {
    const std::string& id = product->ProductId;
    // The custom keys are the day numbers 0 to 2. The feature "0:wood:5,soft:10" yields
    // "wood:5,soft:10" for day 0, which splits into "wood:5" and "soft:10" and then into a name
    // and an amount each.
    for (int day = 0; day < 3; ++day) {
        const auto rewards = CustomValue(product, Format("{0}", day));
        if (!rewards || rewards->empty()) {
            check.Add(StoreFile, id, Format("the three-days offer has no rewards \"{0}:\"", day));
            continue;
        }
        for (const std::string& item : Split(*rewards, ',')) {
            const std::vector<std::string> parts = Split(item, ':');
            // The count comes first, so that both parts exist when they are read. A name with an
            // underscore is refused before the enum parser sees it.
            if (parts.size() != 2 || Contains(parts[0], "_") || !TryParseEnum<CollectableType>(parts[0]) ||
                !TryParseInt(parts[1])) {
                check.Add(StoreFile, id, Format("\"{0}\" of day {1} is no collectable name and amount", item, day));
            }
        }
    }
    // Only the first stock limit counts, and its value is compared as text, so "01" would not pass
    // for "1".
    const auto limit = FirstOrDefault(product->Requirements, Where(&Requirement::Type, RequirementType::StockLimit));
    if (!limit || !limit->Value || *limit->Value != "1") {
        check.Add(StoreFile, id, "the three-days offer is bought once: it needs a stock limit of 1");
    }
}

void CheckOffers(Check& check, const List<Product>& products) {
    for (const Shared<Product>& product : products) {
        CheckCustomKeys(check, product);
        if (HasTag(product, "offer")) CheckOffer(check, products, product);
        // The type is read from products without the "offer" tag too, so the rule about "left"
        // covers them as well.
        const Borea::OfferType type = OfferTypeOf(product);
        if ((type == Borea::OfferType::ThreeDays1 || HasTag(product, "triple")) && HasTag(product, "left")) {
            check.Add(StoreFile, product->ProductId, "the three-days and triple offers are never tagged \"left\"");
        }
    }

    const auto triple = Filter(products, [](const Shared<Product>& product) { return HasTag(product, "triple"); });
    const auto bundles = Filter(triple, [](const Shared<Product>& product) { return HasTag(product, "offer"); });
    // The bundle is one of the 4, which leaves three products beside it. The else branch may read
    // bundles[0] because it is reached only when there is exactly one.
    if (triple.size() != 4 || bundles.size() != 1) {
        check.Add(StoreFile, "triple",
                  Format("{0} products are tagged \"triple\" and {1} of them \"offer\"; the triple offer needs 4 and 1",
                         triple.size(), bundles.size()));
    } else if (OfferTypeOf(bundles[0]) != Borea::OfferType::Triple1) {
        check.Add(StoreFile, bundles[0]->ProductId, "the triple offer's bundle has the offerType:Triple1");
    }

    const auto threeDays = Filter(
        products, [](const Shared<Product>& product) { return OfferTypeOf(product) == Borea::OfferType::ThreeDays1; });
    if (threeDays.size() != 1) {
        check.Add(StoreFile, "ThreeDays1",
                  Format("{0} products are the three-days offer; there is one", threeDays.size()));
    }
    // Runs even when the count is wrong, so each candidate still gets its own findings; with none,
    // the loop does nothing.
    for (const Shared<Product>& product : threeDays) CheckThreeDaysOffer(check, product);

    for (const Borea::OfferType wanted : {Borea::OfferType::Pickaxe2, Borea::OfferType::Expedition1}) {
        // Takes the first match in list order, so moving products around in the store file can
        // change the result.
        const auto first = FirstOrDefault(products, [&](const Shared<Product>& product) {
            return HasTag(product, "offer") && OfferTypeOf(product) == wanted;
        });
        if (!first) {
            check.Add(StoreFile, NameOf(wanted), "the game asks for this offer by its type, and no offer has it");
        } else if (HasTag(first, "map")) {
            check.Add(StoreFile, first->ProductId,
                      Format("the game shows the first offer of type {0}, and this one is a stand's (\"map\"): list "
                             "the stands after the other offers",
                             NameOf(wanted)));
        }
    }
    for (const Borea::OfferType bonus : {Borea::OfferType::ExpeditionBonus1, Borea::OfferType::ExpeditionBonus2}) {
        // The bonus products are found by type and the "expedition" tag; "offer" plays no part in
        // this search.
        const auto product = FirstOrDefault(products, [&](const Shared<Product>& each) {
            return OfferTypeOf(each) == bonus && HasTag(each, "expedition");
        });
        if (!product) {
            check.Add(StoreFile, NameOf(bonus), "the expedition bonus needs this product, tagged \"expedition\"");
        } else if (!CustomValue(product, "bonus") || !CustomValue(product, "days")) {
            // Only presence is tested, since CheckCustomKeys has already checked that both values
            // are numbers.
            check.Add(StoreFile, product->ProductId, "an expedition bonus has its bonus: and days:");
        }
    }

    // One variant is enough to make a product the base of a family; the loop below then demands
    // all three. A base "p.x" with only "p.x.left" is reported twice, for ".middle" and for
    // ".right".
    const auto isFamily = [&](const Shared<Product>& base) {
        return Any(products,
                   [&](const Shared<Product>& other) { return IsTabFamily(base->ProductId, other->ProductId); });
    };
    const auto families = Filter(products, isFamily);
    if (families.empty())
        check.Add(StoreFile, "tabs", "there is no offer with \".left\", \".middle\" and \".right\" variants");
    for (const Shared<Product>& base : families) {
        for (const char* side : {".left", ".middle", ".right"}) {
            const std::string member = base->ProductId + side;
            const auto variant = FirstOrDefault(products, Where(&Product::ProductId, member));
            if (!variant) {
                check.Add(StoreFile, base->ProductId, Format("its tabs lack {0}", member));
            } else if (!HasTag(variant, "offer") || !HasTag(base, "offer")) {
                check.Add(StoreFile, member, "the products of a tab family are all tagged \"offer\"");
            }
        }
    }
}

void CheckShop(Check& check) {
    const auto params = FromParsedJson<Borea::ParamsWrapper>(check.Load<Configuration>().Document());
    // This refers into params, which must stay alive as long as the list is used.
    const List<Product>& products = params->Store->Products;
    CheckIds(check, products);

    for (const Shared<Product>& product : products) {
        // A product tagged both "shop" and "offer" is treated as an offer and skips the shop
        // product check.
        if (HasTag(product, "shop") && !HasTag(product, "offer")) CheckShopProduct(check, *params, product);
    }
    for (const TagType section :
         {TagType::Hard, TagType::Soft, TagType::Tickets, TagType::Booster, TagType::Collections}) {
        const std::string name = NameOf(section, Spelling::Lower);
        // Any product whose first tag is "shop" fills its section, including one that is also an
        // offer.
        const bool present = Any(products, [&](const Shared<Product>& product) {
            return product->Tags.size() >= 2 && product->Tags[0] == "shop" && ToLowerAscii(product->Tags[1]) == name;
        });
        if (!present) check.Add(StoreFile, name, "the shop has no such section to scroll to");
    }

    CheckOffers(check, products);

    const auto noAds = Filter(products, [](const Shared<Product>& product) { return HasTag(product, "ads"); });
    if (noAds.size() != 2) {
        check.Add(StoreFile, "ads",
                  Format("{0} products are tagged \"ads\", and the shop needs exactly 2", noAds.size()));
    }
    // The loop does not depend on the count being right. Position decides the role: index 0 must
    // lack "offer" and index 1 must have it, so swapping the two products yields two findings.
    // From index 2 on, the "offer" tag is not judged.
    for (std::size_t index = 0; index < noAds.size(); ++index) {
        const Shared<Product>& product = noAds[index];
        if (!Contains(Borea::ProductExtensions::AsSatchel(product).Specials, Borea::SpecialType::NoAds)) {
            check.Add(StoreFile, product->ProductId, "is tagged \"ads\" and does not switch adverts off");
        }
        if (HasTag(product, "shop")) check.Add(StoreFile, product->ProductId, "is tagged \"ads\" and \"shop\"");
        if (index < 2 && HasTag(product, "offer") != (index == 1)) {
            check.Add(StoreFile, product->ProductId,
                      index == 0 ? "the first \"ads\" product is bought at once, without \"offer\""
                                 : "the second \"ads\" product is shown in its offer, with \"offer\"");
        }
    }
}

const Registered<Rule> rule{{.Name = "shop", .Run = CheckShop}};

}  // namespace
}  // namespace Tools
