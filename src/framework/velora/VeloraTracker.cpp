/*
 * Turns each typed reporting call into a name and a flat array of values, and hands both to the
 * virtual `Track`. Nothing is stored, checked or sent here, so delivery is wholly the concern of
 * the class that implements `Track`. The name comes from `__func__`, which holds the bare method
 * name: renaming a method changes what is reported. Overloads share one name, so a receiver can
 * tell them apart only by the number and types of the values, whose order is therefore part of the
 * contract.
 */
#include "framework/velora/VeloraTracker.h"

#include "model/store/Product.h"

namespace Tarnis {
namespace {

// Keeps the place of a missing value in the array, so that later arguments don't move forward.
// Only absence becomes null: a present 0 stays 0, and a present but empty dictionary stays a
// dictionary.
template <class T>
AnyValue OrNull(const std::optional<T>& value) {
    return value ? AnyValue(*value) : AnyValue();
}

}  // namespace

// `__func__` names a static array, so the view given to `Track` stays valid even after this call
// returns. The texts are copied into the array, so the caller's strings need not live on.
void VeloraTracker::TrackInterstitialOffer(Text place, Text extra) {
    Track(__func__, {place, extra});
}

void VeloraTracker::TrackRewardedOffer(Text place, Text extra) {
    Track(__func__, {place, extra});
}

// The array has three entries whatever is missing: a name with neither value nor arguments gives
// {name, null, null}.
void VeloraTracker::LogSocialEvent(Text name, std::optional<float> value, Args args) {
    Track(__func__, {name, OrNull(value), OrNull(args)});
}

void VeloraTracker::SetCrashReportParam(Text name, Text value) {
    Track(__func__, {name, value});
}

void VeloraTracker::LogCloudEvent(Text eventName, Text extraParam) {
    Track(__func__, {eventName, extraParam});
}

// This overload and the one with an optional value both produce three entries under the same name.
// The second entry tells them apart: a text here, a number or null there.
void VeloraTracker::LogCloudEvent(Text eventName, Text paramName, const AnyValue& paramValue) {
    Track(__func__, {eventName, paramName, paramValue});
}

void VeloraTracker::LogCloudEvent(Text eventName, std::optional<float> value, Args args) {
    Track(__func__, {eventName, OrNull(value), OrNull(args)});
}

void VeloraTracker::SetCloudUserProperty(Text key, Text value) {
    Track(__func__, {key, value});
}

void VeloraTracker::TrackLevelStarted(int level) {
    Track(__func__, {level});
}

// Shorter overloads give shorter arrays and are not padded with nulls: tag "main" and level 3
// arrive as {"main", 3}, while the overload with a level alone gives {3}.
void VeloraTracker::TrackLevelStarted(Text tag, int level) {
    Track(__func__, {tag, level});
}

void VeloraTracker::TrackLevelStarted(Text tag, int level, int score, Text extra1) {
    Track(__func__, {tag, level, score, extra1});
}

void VeloraTracker::TrackLevelStarted(Text tag, int level, int score, Text extra1, int number, Text extra2) {
    Track(__func__, {tag, level, score, extra1, number, extra2});
}

// Has a name of its own, so its entries are not read by the layout of `TrackLevelStarted`: the
// number follows the tag directly and there is no level.
void VeloraTracker::TrackLevelExtraStarted(Text tag, int number, Text extra1, Text extra2) {
    Track(__func__, {tag, number, extra1, extra2});
}

void VeloraTracker::TrackLevelCompleted(int level, int score) {
    Track(__func__, {level, score});
}

void VeloraTracker::TrackLevelCompleted(Text tag, int level, int score) {
    Track(__func__, {tag, level, score});
}

void VeloraTracker::TrackLevelCompleted(Text tag, int level, int score, Text extra1) {
    Track(__func__, {tag, level, score, extra1});
}

void VeloraTracker::TrackLevelCompleted(Text tag, int level, int score, Text extra1, int number, Text extra2) {
    Track(__func__, {tag, level, score, extra1, number, extra2});
}

// The score comes before the number here, whereas the `TrackLevelCompleted` overloads put the
// level before the score.
void VeloraTracker::TrackLevelExtraCompleted(Text tag, int score, int number, Text extra1, Text extra2) {
    Track(__func__, {tag, score, number, extra1, extra2});
}

void VeloraTracker::TrackLevelFailed(int level, int score) {
    Track(__func__, {level, score});
}

void VeloraTracker::TrackLevelFailed(Text tag, int level, int score) {
    Track(__func__, {tag, level, score});
}

void VeloraTracker::TrackLevelFailed(Text tag, int level, int score, Text extra) {
    Track(__func__, {tag, level, score, extra});
}

void VeloraTracker::TrackLevelFailed(Text tag, int level, int score, Text extra, int p1, Text p2) {
    Track(__func__, {tag, level, score, extra, p1, p2});
}

// A call without arguments still passes an array, an empty one, so `Track` needs no special case
// for it.
void VeloraTracker::TrackTutorialCompleted() {
    Track(__func__, {});
}

void VeloraTracker::TrackTutorialStep(Text tutorialName, Text stepName) {
    Track(__func__, {tutorialName, stepName});
}

void VeloraTracker::TrackEvent(Text eventName) {
    Track(__func__, {eventName});
}

void VeloraTracker::TrackEvent(Text eventName, int number1) {
    Track(__func__, {eventName, number1});
}

void VeloraTracker::TrackEvent(Text eventName, int number1, int number2) {
    Track(__func__, {eventName, number1, number2});
}

// Has as many entries as the overload with one number and two texts: ("a", 1, 2, "b") and ("a", 1,
// "b", "c") both give four. Only the type of the third entry separates them.
void VeloraTracker::TrackEvent(Text eventName, int number1, int number2, Text text1) {
    Track(__func__, {eventName, number1, number2, text1});
}

void VeloraTracker::TrackEvent(Text eventName, int number1, int number2, int number3, Text text1) {
    Track(__func__, {eventName, number1, number2, number3, text1});
}

void VeloraTracker::TrackEvent(Text eventName, Text text1) {
    Track(__func__, {eventName, text1});
}

void VeloraTracker::TrackEvent(Text eventName, Text text1, Text text2) {
    Track(__func__, {eventName, text1, text2});
}

void VeloraTracker::TrackEvent(Text eventName, int number1, Text text1, Text text2) {
    Track(__func__, {eventName, number1, text1, text2});
}

void VeloraTracker::TrackEvent(Text eventName, int number1, int number2, Text text1, Text text2) {
    Track(__func__, {eventName, number1, number2, text1, text2});
}

// The tag takes second place, ahead of the numbers, and the separate name keeps this six-entry
// layout apart from the `TrackEvent` ones.
void VeloraTracker::TrackTagEvent(Text eventName, Text tag, int number1, int number2, Text text1, Text text2) {
    Track(__func__, {eventName, tag, number1, number2, text1, text2});
}

void VeloraTracker::TrackItem(Text item) {
    Track(__func__, {item});
}

void VeloraTracker::TrackScreen(Text screen) {
    Track(__func__, {screen});
}

void VeloraTracker::TrackClick(Text screen, Text element) {
    Track(__func__, {screen, element});
}

void VeloraTracker::TrackSoftIncome(int amount, int total) {
    Track(__func__, {amount, total});
}

void VeloraTracker::TrackSoftIncome(int amount, int total, Text place) {
    Track(__func__, {amount, total, place});
}

void VeloraTracker::TrackSoftIncome(int amount, int total, Text place, Text extra) {
    Track(__func__, {amount, total, place, extra});
}

// Amounts are passed on with the sign they came with. Spending 50 and keeping 150 gives {50, 150},
// the same array as an income of 50 would, so the direction lies in the call's name alone.
void VeloraTracker::TrackSoftOutcome(int amount, int total) {
    Track(__func__, {amount, total});
}

void VeloraTracker::TrackSoftOutcome(int amount, int total, Text place) {
    Track(__func__, {amount, total, place});
}

void VeloraTracker::TrackSoftOutcome(int amount, int total, Text place, Text extra) {
    Track(__func__, {amount, total, place, extra});
}

void VeloraTracker::TrackHardIncome(int amount, int total) {
    Track(__func__, {amount, total});
}

void VeloraTracker::TrackHardIncome(int amount, int total, Text place) {
    Track(__func__, {amount, total, place});
}

void VeloraTracker::TrackHardIncome(int amount, int total, Text place, Text extra) {
    Track(__func__, {amount, total, place, extra});
}

void VeloraTracker::TrackHardOutcome(int amount, int total) {
    Track(__func__, {amount, total});
}

void VeloraTracker::TrackHardOutcome(int amount, int total, Text place) {
    Track(__func__, {amount, total, place});
}

void VeloraTracker::TrackHardOutcome(int amount, int total, Text place, Text extra) {
    Track(__func__, {amount, total, place, extra});
}

void VeloraTracker::TrackApplicationLoaded() {
    Track(__func__, {});
}

// Takes the same path through `Track` as the other calls; no readiness is checked here for this
// call or for any other.
void VeloraTracker::TrackEventWithoutInit(Text eventName, Text eventParamString) {
    Track(__func__, {eventName, eventParamString});
}

// `Product` is dereferenced without a test, so the event must carry one. The event keeps the
// product alive for as long as the local reference is used.
void VeloraTracker::TrackPurchase(const NativePurchaseEvent& purchase) {
    const NativeProduct& product = *purchase.Product;
    Track(__func__, {product.Id, product.LocalizedPrice, product.IsoCurrencyCode, purchase.TransactionId});
}

// Without a purchase event there is no transaction id, so the array ends after three entries
// instead of four.
void VeloraTracker::TrackPurchase(const NativeProduct& product) {
    Track(__func__, {product.Id, product.LocalizedPrice, product.IsoCurrencyCode});
}

void VeloraTracker::RequestNotificationToken() {
    Track(__func__, {});
}

// No list of open tags is kept here: starting a tag twice, or ending one never started, is passed
// on unchanged.
void VeloraTracker::StartFpsTag(Text tagName) {
    Track(__func__, {tagName});
}

void VeloraTracker::EndFpsTag(Text tagName) {
    Track(__func__, {tagName});
}

void VeloraTracker::StartTimeFpsTag(Text tagName, int seconds) {
    Track(__func__, {tagName, seconds});
}

}  // namespace Tarnis
