/*
 * Checks the price file and then the store against it. Each entry is judged on its own, for a
 * positive price, a title that exists in the English strings and an icon that resolves to a
 * sprite; then the store's products of a native type are looked up in the price table by id. A
 * finding does not stop the run, so one entry can be reported several times.
 */
#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/RecordJson.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/strings/StringTables.h"
#include "engine/ui/Sprite.h"
#include "model/params/ParamsWrapper.h"
#include "model/store/ProductTerms.h"
#include "sdk/purchasing/PriceTable.h"

namespace Tools {
namespace {

using namespace Tarnis;

constexpr auto PricesFile = "content/settings/prices.json";

void CheckEntry(Check& check, const PriceEntry& entry) {
    if (entry.Price <= 0) check.Add(PricesFile, entry.ProductId, "costs nothing");
    // The payment sheet names what is bought.
    if (entry.TitleKey.empty()) {
        check.Add(PricesFile, entry.ProductId, "has no titleKey, so the payment sheet does not name it");
    } else if (!check.Load<StringTables>().English().contains(entry.TitleKey)) {
        check.Add(PricesFile, entry.ProductId, Format("there is no text {0}", entry.TitleKey));
    }
    // An icon is optional: an empty one passes, and only a named one must be found.
    if (!entry.Icon.empty() && !Engine::Sprite::Find(entry.Icon)) {
        check.Add(PricesFile, entry.ProductId, Format("there is no sprite {0}", entry.Icon));
    }
}

void CheckPrices(Check& check) {
    const auto prices = FromParsedJson<PriceTable>(check.Project().ReadJson(PricesFile));
    for (const Shared<PriceEntry>& entry : prices->Products) CheckEntry(check, *entry);

    const auto params = FromParsedJson<Borea::ParamsWrapper>(check.Load<Configuration>().Document());
    // The lookup runs from product to price, so a price whose id the store does not list passes.
    for (const Shared<Product>& product : params->Store->Products) {
        if (ProductExtensions::AnyNativeType(product) && !prices->Find(product->ProductId)) {
            check.Add(PricesFile, product->ProductId, "is sold for real money and has no price");
        }
    }
}

const Registered<Rule> rule{{.Name = "prices", .Run = CheckPrices}};

}  // namespace
}  // namespace Tools
