/*
 * Reads the price list from an asset and looks products up by id, either as the listed entry or as
 * the product that the game sees. An id that is not listed is no error: Find gives null and
 * AsNative a product that cannot be bought.
 */
#include "sdk/purchasing/PriceTable.h"

#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"

namespace Tarnis {

PriceTable PriceTable::Load() {
    const auto text = Engine::App().Assets().Read(std::string(AssetPath));
    if (!text) throw IoError(Format("the asset {0} is missing", AssetPath));
    return *FromJson<PriceTable>(*text);
}

Shared<PriceEntry> PriceTable::Find(const std::string& productId) const {
    return FirstOrDefault(Products, Where(&PriceEntry::ProductId, productId));
}

Shared<NativeProduct> PriceTable::AsNative(const std::string& productId) const {
    const Shared<PriceEntry> entry = Find(productId);
    if (!entry) return Share(NativeProduct{.Id = productId});
    // With the format "${0:F2}" a price of 4.5 reads $4.50.
    return Share(NativeProduct{.Id = productId,
                               .LocalizedPriceText = Format(PriceFormat, entry->Price),
                               .LocalizedPrice = entry->Price,
                               .IsoCurrencyCode = CurrencyCode,
                               .AvailableToPurchase = true});
}

}  // namespace Tarnis
