/*
 * Gives callers typed reporting methods while an implementer has one function to write. The public
 * methods are not virtual: each packs its arguments into an array of `AnyValue` and calls the
 * protected `Track`, which a derived class supplies. The class has no data, so calls depend on one
 * another only as far as that derived class makes them.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/AnyValue.h"
#include "model/Model.h"

namespace Tarnis {

// Declared only, because this header needs no more than a pointer and a reference to it; code that
// reads its fields must include the product's own header.
struct NativeProduct;

/// A purchase as the purchasing back end announces it.
struct NativePurchaseEvent {
    // Must be set before the event is given to `TrackPurchase`, which reads the product through
    // it.
    Shared<NativeProduct> Product;
    std::string TransactionId;
};

/// The reporting calls of the publisher's SDK. Each hands its own name and its arguments, in order, to `Track`.
class VeloraTracker {
public:
    using Text = const std::string&;
    using Args = const std::optional<AnyValue::Dictionary>&;

    // Virtual, so that an implementation can be destroyed through a pointer to this class.
    virtual ~VeloraTracker() = default;

    void TrackInterstitialOffer(Text place, Text extra);
    void TrackRewardedOffer(Text place, Text extra);

    // A missing value or missing arguments are sent as null and not left out, which keeps the
    // positions fixed.
    void LogSocialEvent(Text name, std::optional<float> value, Args args);
    void SetCrashReportParam(Text name, Text value);
    void LogCloudEvent(Text eventName, Text extraParam);
    void LogCloudEvent(Text eventName, Text paramName, const AnyValue& paramValue);
    void LogCloudEvent(Text eventName, std::optional<float> value, Args args);
    void SetCloudUserProperty(Text key, Text value);

    void TrackLevelStarted(int level);
    void TrackLevelStarted(Text tag, int level);
    void TrackLevelStarted(Text tag, int level, int score, Text extra1);
    void TrackLevelStarted(Text tag, int level, int score, Text extra1, int number, Text extra2);
    void TrackLevelExtraStarted(Text tag, int number, Text extra1, Text extra2);
    void TrackLevelCompleted(int level, int score);
    void TrackLevelCompleted(Text tag, int level, int score);
    void TrackLevelCompleted(Text tag, int level, int score, Text extra1);
    void TrackLevelCompleted(Text tag, int level, int score, Text extra1, int number, Text extra2);
    // The score and the number are neighbours of the same type, so swapping them compiles without
    // a word and reports the wrong figures.
    void TrackLevelExtraCompleted(Text tag, int score, int number, Text extra1, Text extra2);
    void TrackLevelFailed(int level, int score);
    void TrackLevelFailed(Text tag, int level, int score);
    void TrackLevelFailed(Text tag, int level, int score, Text extra);
    void TrackLevelFailed(Text tag, int level, int score, Text extra, int p1, Text p2);

    void TrackTutorialCompleted();
    void TrackTutorialStep(Text tutorialName, Text stepName);

    // Overloads are chosen by argument types and reported under one name. A new overload needs a
    // sequence of types that differs from the existing ones, or the receiver can't tell which was
    // called.
    void TrackEvent(Text eventName);
    void TrackEvent(Text eventName, int number1);
    void TrackEvent(Text eventName, int number1, int number2);
    void TrackEvent(Text eventName, int number1, int number2, Text text1);
    void TrackEvent(Text eventName, int number1, int number2, int number3, Text text1);
    void TrackEvent(Text eventName, Text text1);
    void TrackEvent(Text eventName, Text text1, Text text2);
    void TrackEvent(Text eventName, int number1, Text text1, Text text2);
    void TrackEvent(Text eventName, int number1, int number2, Text text1, Text text2);
    void TrackTagEvent(Text eventName, Text tag, int number1, int number2, Text text1, Text text2);
    void TrackItem(Text item);
    void TrackScreen(Text screen);
    void TrackClick(Text screen, Text element);

    // `amount` is the change and `total` travels beside it unverified; nothing here checks that
    // successive totals add up.
    void TrackSoftIncome(int amount, int total);
    void TrackSoftIncome(int amount, int total, Text place);
    void TrackSoftIncome(int amount, int total, Text place, Text extra);
    void TrackSoftOutcome(int amount, int total);
    void TrackSoftOutcome(int amount, int total, Text place);
    void TrackSoftOutcome(int amount, int total, Text place, Text extra);
    void TrackHardIncome(int amount, int total);
    void TrackHardIncome(int amount, int total, Text place);
    void TrackHardIncome(int amount, int total, Text place, Text extra);
    void TrackHardOutcome(int amount, int total);
    void TrackHardOutcome(int amount, int total, Text place);
    void TrackHardOutcome(int amount, int total, Text place, Text extra);

    void TrackApplicationLoaded();
    void TrackEventWithoutInit(Text eventName, Text eventParamString);
    // The event form reports the transaction id as a fourth value; the product form has none to
    // give.
    void TrackPurchase(const NativePurchaseEvent& purchase);
    void TrackPurchase(const NativeProduct& product);

    void RequestNotificationToken();
    void StartFpsTag(Text tagName);
    void EndFpsTag(Text tagName);
    void StartTimeFpsTag(Text tagName, int seconds);

protected:
    // The one function an implementation has to supply. `call` is the plain method name, such as
    // "TrackScreen", and views static text. `arguments` is passed by value, so the implementation
    // owns it and may move from it. Renamed or reordered arguments in the public methods reach it
    // without any compile error, so both sides must be changed together.
    virtual void Track(std::string_view call, AnyValue::Array arguments) = 0;
};

}  // namespace Tarnis
