#pragma once

#include <string>
#include <vector>

#include "base/TimeSpan.h"
#include "model/collectables/Collectable.h"
#include "model/store/OfferTypes.h"
#include "model/store/Product.h"
#include "model/store/ProductTerms.h"
#include "model/store/Satchel.h"
#include "model/user/IUserService.h"

namespace Borea::ProductExtensions {

using namespace Tarnis::ProductExtensions;

/// The tags that name a `TagType`.
std::vector<TagType> AsTypedTags(const Shared<Product>& product);

/// Whether the product has every one of the tags. False for a product without a tag list.
bool Has(const Shared<Product>& product, const std::vector<TagType>& tags);

// The game's keys in custom features and requirements, such as "days:3". They give zero or Unknown for an absent
// product and for a key that is missing or malformed.

Borea::OfferType OfferType(const Shared<Product>& product);
Borea::OfferThemeType OfferThemeType(const Shared<Product>& product);
bool IsPickaxeOffer(const Shared<Product>& product);

/// Which shop picture of its collectable the product shows.
int IconIndex(const Shared<Product>& product);

/// How long the product's expedition bonus lasts.
int Days(const Shared<Product>& product);

/// The expedition bonus as a fraction.
float Bonus(const Shared<Product>& product);

/// An offer stand shows the product every so many times; always for zero.
int ShowFrequency(const Shared<Product>& product);

// These too accept an absent product, but throw for a malformed amount.

/// What one day of a multi-day offer pays out.
List<Collectable> CustomRewardsAtIndex(const Shared<Product>& product, int index);
Satchel AsSatchel(const Shared<Product>& product);
Subtract AsSubtract(const Shared<Product>& product);
int AsPickaxeDays(const Shared<Product>& product);

/// The collectables first, then the specials.
std::vector<Pocket> AsPockets(const Satchel& satchel);

/// What is left of the current show window of an offer that recurs since the user was created; zero or less in a pause.
TimeSpan TimeLeft(const Shared<Product>& product, const IUserService& users);

/// Until the rollback after the product's latest purchase ends; zero when nothing holds it back.
TimeSpan NextAvailableIn(const Shared<Product>& product, const IUserService& users);

/// The crossed-out price.
std::string GetProductPriceWithoutDiscountText(const Shared<Product>& product);

}  // namespace Borea::ProductExtensions
