/*
 * Checks the products behind the world's stands and expedition bonuses, and the list of advert
 * giveaways. CheckWorldOffers loads the configuration once, picks products by their "map" tag or
 * offer type, and passes the collectables to a check of their own. Products are reported against
 * the store file and giveaways against the collectables file, and a finding never ends the run.
 */
#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "model/params/ParamsWrapper.h"
#include "model/store/ProductExtensions.h"

namespace Tools {
namespace {

using namespace Tarnis;
using Borea::OfferType;

constexpr auto StoreFile = "content/config/store.json";
constexpr auto CollectablesFile = "content/config/collectables.json";

bool HasTag(const Shared<Product>& product, std::string_view tag) {
    return Any(product->Tags, [&](const std::string& own) { return own == tag; });
}

// The key is compared as a plain prefix, so callers include the colon: "days:" matches "days:7"
// but not "daysLeft:7". The value is tested for null before it is read.
bool HasCustomFeature(const Shared<Product>& product, std::string_view key) {
    return Any(product->Features, [&](const Shared<Feature>& feature) {
        return feature->Type == FeatureType::CustomValue && feature->Value && feature->Value->starts_with(key);
    });
}

/// A stand in the world finds its product by both tags and the offer type.
void CheckStandProduct(Check& check, const Shared<Product>& product) {
    const std::string& id = product->ProductId;
    if (!HasTag(product, "offer")) check.Add(StoreFile, id, "a stand's product is tagged \"offer\" and \"map\"");
    if (Borea::ProductExtensions::OfferType(product) == OfferType::Unknown) {
        check.Add(StoreFile, id, "a stand's product names its stand with \"offerType:\"");
    }
}

/// The bonus screens of an expedition read how much and for how long.
void CheckExpeditionBonus(Check& check, const Shared<Product>& product) {
    const std::string& id = product->ProductId;
    if (!HasTag(product, "expedition")) check.Add(StoreFile, id, "an expedition bonus is tagged \"expedition\"");
    // Only the presence of the two keys is tested here, not what follows the colon.
    for (const auto key : {"bonus:", "days:"}) {
        if (!HasCustomFeature(product, key)) check.Add(StoreFile, id, Format("an expedition bonus needs \"{0}\"", key));
    }
}

/// The giveaways of the buildings and of the HUD's advert offers.
void CheckFreeCollectables(Check& check, const Borea::ParamsWrapper& params) {
    int row = 0;
    for (const Shared<Borea::FreeCollectable>& entry : params.Collectables->Ads) {
        // The row counts from 0 and moves on with each entry, whether or not it has faults, so the
        // second giveaway is reported as collectables.ads[1].
        const std::string where = Format("collectables.ads[{0}]", row++);
        if (entry->BuildingType == Borea::BuildingType::None) check.Add(CollectablesFile, where, "names no building");
        if (!entry->IndexRange) check.Add(CollectablesFile, where, "has no quest range \"indexRange\"");
        if (!entry->Collectable || entry->Collectable->Amount <= 0) {
            check.Add(CollectablesFile, where, "gives nothing for the advert");
        }
        // The else branch reads CollectableHard, which this test has shown to be present. An
        // amount of 0 counts as missing, and then no exchange rate is looked for.
        if (!entry->CollectableHard || entry->CollectableHard->Amount <= 0) {
            check.Add(CollectablesFile, where, "sells nothing for hard currency");
        } else if (!Any(params.Collectables->Exchanges,
                        Where(&Borea::CollectableExchange::Type, entry->CollectableHard->Type))) {
            check.Add(CollectablesFile, where,
                      Format("sells {0}, which has no exchange rate", NameOf(entry->CollectableHard->Type)));
        }
    }
}

void CheckWorldOffers(Check& check) {
    const auto params = FromParsedJson<Borea::ParamsWrapper>(check.Load<Configuration>().Document());
    for (const Shared<Product>& product : params->Store->Products) {
        // The two tests are independent: a bonus product that is also tagged "map" goes through
        // both checks.
        if (HasTag(product, "map")) CheckStandProduct(check, product);
        const OfferType type = Borea::ProductExtensions::OfferType(product);
        if (type == OfferType::ExpeditionBonus1 || type == OfferType::ExpeditionBonus2) {
            CheckExpeditionBonus(check, product);
        }
    }
    CheckFreeCollectables(check, *params);
}

const Registered<Rule> rule{{.Name = "worldOffers", .Run = CheckWorldOffers}};

}  // namespace
}  // namespace Tools
