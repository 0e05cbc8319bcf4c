/*
 * Checks how loosely typed product texts turn into time spans, offers, rewards and prices. Most
 * cases build a product from JSON members through ProductOf and pass it to the static helpers of
 * ProductExtensions. The cases about time first put a ManualClock into the shared Runtime, so that
 * DateTime::Now gives a known moment, and hand the user in through FixedUser.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/Runtime.h"
#include "model/store/ProductExtensions.h"
#include "model/store/ValuesExtensions.h"
#include "model/user/Properties.h"

namespace Borea {
namespace {

// Adds the braces itself, so an empty argument stands for a product with no members set.
Shared<Product> ProductOf(std::string_view members) {
    return FromJson<Product>("{" + std::string{members} + "}");
}

// Latest shares whatever User holds at the time of the call, so a test fills User before it asks
// for a time. The other members are mocks without expectations.
struct FixedUser : IUserService {
    LocalUser User;

    Shared<IReadOnlyUser> Latest() const override { return Share(User); }
    MOCK_METHOD(Observable<Shared<IReadOnlyUser>>, UpdateListener, (), (const, override));
    MOCK_METHOD(Task<Shared<IReadOnlyUser>>, AuthorizeAsync, (), (override));
    MOCK_METHOD(Task<Shared<IReadOnlyUser>>, UpdateAsync, (IUserProperties), (override));
    MOCK_METHOD(Task<>, RemoveAsync, (), (override));
};

// The order of the list decides, not the unit: duration_hours 2 stands before duration_days 1, so
// the duration is 2 hours. A requirement without a value gives zero, but a value that is present
// and no whole number, such as "1.5" or an empty text, throws.
TEST(Product, SpansComeFromTheFirstRequirementOfTheirKind) {
    const auto product =
        ProductOf(R"("requirements":[{"type":"rollback","value":"9"},{"type":"duration_hours","value":"2"},
        {"type":"duration_days","value":"1"},{"type":"recurring_minutes"},{"type":"delete_after_days","value":"1.5"}])");
    EXPECT_EQ(ProductExtensions::Rollback(product), TimeSpan::Zero());
    EXPECT_EQ(ProductExtensions::Duration(product), TimeSpan::FromHours(2));
    EXPECT_EQ(ProductExtensions::Recurring(product), TimeSpan::Zero());
    EXPECT_THROW(ProductExtensions::DeleteAfter(product), FormatError);
    EXPECT_THROW(ValuesExtensions::As<int>(Share(Requirement{.Value = ""})), FormatError);
}

TEST(Product, GameKeysAreForgivingButRewardsAreNot) {
    const auto product =
        ProductOf(R"("tags":["OFFER","odd","left"],"features":[{"type":"best_offer","value":"iconIndex:4"},
        {"type":"custom_value"},{"type":"custom_value","value":"offerType:pickaxe2"},
        {"type":"custom_value","value":"days:3"},{"type":"custom_value","value":"days:5"},
        {"type":"custom_value","value":"bonus:0,25"},{"type":"custom_value","value":"0:wood:10,,Wood:20"},
        {"type":"custom_value","value":"1:wood"}])");
    // The unknown tag "odd" does not spoil the others, and neither case nor order matters. A
    // product without tags has not even the empty set.
    EXPECT_TRUE(ProductExtensions::Has(product, {TagType::Left, TagType::Offer}));
    EXPECT_FALSE(ProductExtensions::Has(ProductOf(""), {}));
    EXPECT_TRUE(ProductExtensions::IsPickaxeOffer(product));
    EXPECT_EQ(ProductExtensions::OfferType(nullptr), OfferType::Unknown);
    // The icon index stands under best_offer, not under custom_value, so it is not found and the
    // default 0 is returned.
    EXPECT_EQ(ProductExtensions::IconIndex(product), 0);
    // Of two values with the same key the first counts: 3, not 5.
    EXPECT_EQ(ProductExtensions::Days(product), 3);
    // A comma is no decimal point here: "0,25" is unreadable and falls back to 0 instead of
    // throwing.
    EXPECT_EQ(ProductExtensions::Bonus(product), 0);
    // The number before the first colon is the reward index. The empty entry between the commas is
    // skipped, and the two wood entries stay separate, not summed to 30.
    EXPECT_EQ(CollectablesConverter::Write(ProductExtensions::CustomRewardsAtIndex(product, 0)), "wood:10,wood:20");
    // Rewards are strict: "1:wood" lacks its amount and throws, while an index that no feature
    // mentions gives an empty list.
    EXPECT_THROW(ProductExtensions::CustomRewardsAtIndex(product, 1), FormatError);
    EXPECT_TRUE(ProductExtensions::CustomRewardsAtIndex(product, 2).empty());
}

TEST(Product, GivesASatchelForAPrice) {
    const auto product =
        ProductOf(R"("contents":[{"type":"pickaxe","value":"7"},{"type":"wood","value":"1"},{"type":"NoAds"},
        {"type":"Wood","value":"4"}],"requirements":[{"type":"soft_value","value":"30"},{"type":"hard_value","value":"2"}])");
    const Satchel satchel = ProductExtensions::AsSatchel(product);
    // The later wood entry replaces the earlier one, so the amount is 4 and not 5. The pickaxe
    // becomes a special without its value 7, which AsPickaxeDays reads from the product.
    EXPECT_EQ(ToJson(satchel), R"({"collectables":[{"type":"wood","amount":4}],"specials":["pickaxe"]})");
    EXPECT_EQ(ToJson(ProductExtensions::AsPockets(satchel)),
              R"([{"type":"collectable","count":0,"collectable":{"type":"wood","amount":4}},)"
              R"({"type":"special","count":0,"specialType":"pickaxe"}])");
    EXPECT_EQ(ProductExtensions::AsPickaxeDays(product), 7);
    // The first price listed is the primary one, so 30 soft wins over 2 hard. A null product still
    // yields a value, with the text "None=0".
    EXPECT_EQ(AsPrimary(ProductExtensions::AsSubtract(product))->ToString(), "Soft=30");
    EXPECT_EQ(AsPrimary(ProductExtensions::AsSubtract(nullptr))->ToString(), "None=0");
}

TEST(Product, ShowsThePriceBeforeTheDiscount) {
    const auto product = ProductOf(R"("features":[{"type":"discount_rate","value":"0.5"}])");
    const auto sold = ProductExtensions::WithNative(product, Share(NativeProduct{.LocalizedPrice = 2.99}));
    // Half off leaves 2.99, so the full price is 2.99 / 0.5 = 5.98. Without a native product there
    // is no price to start from and the text is "0".
    EXPECT_EQ(ProductExtensions::GetProductPriceWithoutDiscountText(sold), "5.98");
    EXPECT_EQ(ProductExtensions::GetProductPriceWithoutDiscountText(product), "0");
}

// Open for 2 hours and closed for 22 makes a cycle of 24 hours, counted from the user's creation.
// After 25 hours the second window is 1 hour old and has 1 hour left; after 28 it is 4 hours old,
// which gives 2 - 4 = -2.
TEST(Product, OfferWindowsDoNotDependOnTheTimeZone) {
    const auto product =
        ProductOf(R"("requirements":[{"type":"duration_hours","value":"2"},{"type":"recurring_hours","value":"22"}])");
    for (const int zone : {0, 9, -5}) {
        const auto clock = std::make_shared<ManualClock>(DateTime{2025, 3, 1}, TimeSpan::FromHours(zone));
        Runtime::Current().Provide<Clock>(clock);
        FixedUser users;
        // Has to be taken before the clock advances, as it is the start of the first window.
        users.User.CreatedAt = DateTime::Now().ToUnixSeconds();
        clock->Advance(TimeSpan::FromHours(25));
        EXPECT_EQ(ProductExtensions::TimeLeft(product, users).TotalHours(), 1) << zone;
        clock->Advance(TimeSpan::FromHours(3));
        EXPECT_EQ(ProductExtensions::TimeLeft(product, users).TotalHours(), -2) << zone;
    }
}

TEST(Product, TheLatestPurchaseHoldsItBack) {
    Runtime::Current().Provide<Clock>(std::make_shared<ManualClock>());
    const auto bought = [](const char* id, int hoursAgo) {
        return Share(Purchase{id, DateTime::Now().AddHours(-hoursAgo)});
    };
    FixedUser users;
    // The rollback is one day. The latest purchase of "a" was 20 hours ago, which leaves 24 - 20 =
    // 4 hours; "b" at 30 hours gives 0 and not -6, and "c" was never bought.
    users.User.StoredProperties = Share(Properties{.Purchases = {bought("a", 20), bought("a", 30), bought("b", 30)}});
    for (const auto& [id, hours] : {std::pair{"a", 4}, {"b", 0}, {"c", 0}}) {
        const auto product =
            Share(Product{.ProductId = id, .Requirements = {Share(Requirement{RequirementType::RollbackDays, "1"})}});
        EXPECT_EQ(ProductExtensions::NextAvailableIn(product, users).TotalHours(), hours) << id;
    }
}

TEST(Product, OnlyDisplayTagsMapToDisplayTypes) {
    // Every display type must survive the way to a tag and back; a tag without a display type
    // throws.
    for (const DisplayType type : EnumValues<DisplayType>()) EXPECT_EQ(AsDisplayType(AsTagType(type)), type);
    EXPECT_EQ(AsTagType(DisplayType::Left), TagType::Left);
    EXPECT_THROW(AsDisplayType(TagType::Triple), OutOfRangeError);
}

}  // namespace
}  // namespace Borea
