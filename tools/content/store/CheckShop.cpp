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

bool HasTag(const Shared<Product>& product, std::string_view tag) {
    return Any(product->Tags, [&](const std::string& own) { return own == tag; });
}

/// The base id of a family of three tabs, which its members contain by design.
bool IsTabFamily(const std::string& base, const std::string& member) {
    return member == base + ".left" || member == base + ".middle" || member == base + ".right";
}

void CheckIds(Check& check, const List<Product>& products) {
    const std::string prefix = std::string(Borea::PackageId) + ".";
    for (const Shared<Product>& product : products) {
        const std::string& id = product->ProductId;
        if (!id.starts_with(prefix) || id.size() == prefix.size()) {
            check.Add(StoreFile, id, Format("an id is {0} and a name", prefix));
        }
        for (const Shared<Product>& other : products) {
            if (other == product || other->ProductId == id || IsTabFamily(id, other->ProductId)) continue;
            if (other->ProductId.find(id) != std::string::npos) {
                check.Add(StoreFile, id, Format("is part of the id {0}, so their rollbacks mix", other->ProductId));
            }
        }
    }
}

void CheckShopProduct(Check& check, const Borea::ParamsWrapper& params, const Shared<Product>& product) {
    const std::string& id = product->ProductId;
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
        const std::string picture =
            Format("{0}-{1}", Borea::AssetName(Borea::SpriteFolders::Shop, item->Type), iconIndex);
        if (!Engine::Sprite::Find(picture) &&
            !(iconIndex == 0 && Engine::Sprite::Find(Borea::AssetName(Borea::SpriteFolders::Items, item->Type)))) {
            check.Add(StoreFile, id, Format("there is no picture {0}", picture));
        }
        if (item->Type == CollectableType::Hard || free) continue;
        if (!Any(params.Collectables->Exchanges, Where(&Borea::CollectableExchange::Type, item->Type))) {
            check.Add(StoreFile, id, Format("sells {0}, which has no exchange rate", NameOf(item->Type)));
        }
    }
}

void CheckShop(Check& check) {
    const auto params = FromParsedJson<Borea::ParamsWrapper>(check.Load<Configuration>().Document());
    const List<Product>& products = params->Store->Products;
    CheckIds(check, products);

    for (const Shared<Product>& product : products) {
        if (HasTag(product, "shop")) CheckShopProduct(check, *params, product);
    }
    for (const TagType section :
         {TagType::Hard, TagType::Soft, TagType::Tickets, TagType::Booster, TagType::Collections}) {
        const std::string name = NameOf(section, Spelling::Lower);
        const bool present = Any(products, [&](const Shared<Product>& product) {
            return product->Tags.size() >= 2 && product->Tags[0] == "shop" && ToLowerAscii(product->Tags[1]) == name;
        });
        if (!present) check.Add(StoreFile, name, "the shop has no such section to scroll to");
    }

    const auto noAds = Filter(products, [](const Shared<Product>& product) { return HasTag(product, "ads"); });
    if (noAds.size() != 2) {
        check.Add(StoreFile, "ads",
                  Format("{0} products are tagged \"ads\", and the shop needs exactly 2", noAds.size()));
    }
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
