#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Model.h"

namespace Tarnis {

BOREA_ENUM(FeatureType, MostPopular, BestOffer, LimitedOffer, ProfitRate, DiscountRate, CustomValue);

/// Nothing reads the plain Rollback any more.
BOREA_ENUM(RequirementType, Session, Level, StartDate, EndDate, StockLimit, HardValue, SoftValue, Consumable,
           NonConsumable, Ads, Free, Dependency, RollbackMinutes, RollbackHours, RollbackDays, DurationMinutes,
           DurationHours, DurationDays, RecurringMinutes, RecurringHours, RecurringDays, DeleteAfterMinutes,
           DeleteAfterHours, DeleteAfterDays, CustomValue, Rollback);

/// Something that the buyer of a product receives.
struct Content {
    static constexpr std::string_view Namespace = "Tarnis.Store";

    std::string Type;
    std::optional<std::string> Value;

    static void Fields(auto&& field) {
        field("type", &Content::Type);
        field("value", &Content::Value);
    }
};

/// A hint on how to present a product.
struct Feature {
    static constexpr std::string_view Namespace = "Tarnis.Store";

    FeatureType Type{};
    std::optional<std::string> Value;

    static void Fields(auto&& field) {
        field("type", &Feature::Type);
        field("value", &Feature::Value);
    }
};

/// A condition of offering a product, its price or its timing.
struct Requirement {
    static constexpr std::string_view Namespace = "Tarnis.Store";

    RequirementType Type{};
    std::optional<std::string> Value;

    static void Fields(auto&& field) {
        field("type", &Requirement::Type);
        field("value", &Requirement::Value);
    }
};

/// A product as the platform's store sells it.
struct NativeProduct {
    std::string Id;
    std::string LocalizedPriceText;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    bool AvailableToPurchase = false;
};

/// Something that the game sells.
struct Product {
    static constexpr std::string_view Namespace = "Tarnis.Store";

    std::string ProductId;
    bool Active = false;
    List<Content> Contents;
    List<std::string> Tags;
    List<Requirement> Requirements;
    List<Feature> Features;
    /// Attached by the purchase service to products that the platform sells.
    Shared<NativeProduct> Native;

    static void Fields(auto&& field) {
        field("productId", &Product::ProductId);
        field("active", &Product::Active);
        field("contents", &Product::Contents);
        field("tags", &Product::Tags);
        field("requirements", &Product::Requirements);
        field("features", &Product::Features);
    }
};

}  // namespace Tarnis
