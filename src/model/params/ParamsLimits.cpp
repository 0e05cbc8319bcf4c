#include "model/params/ParamsLimits.h"

#include <type_traits>

#include "base/Format.h"
#include "base/Text.h"

namespace Borea {
namespace {

template <class T>
inline constexpr bool IsShared = false;
template <class T>
inline constexpr bool IsShared<Shared<T>> = true;
template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<List<T>> = true;

/// Whether a text holds a number below zero, alone or as a piece of a compact list ("wood:-5", "0.5:1,-2:2").
bool HoldsNegativeNumber(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t end = 0; end <= text.size(); ++end) {
        if (end < text.size() && text[end] != ',' && text[end] != ':') continue;
        const std::optional<double> number = TryParseDouble(Trim(text.substr(start, end - start)));
        if (number && *number < 0) return true;
        start = end + 1;
    }
    return false;
}

/// Collects the paths of the numbers below zero in a part of the configuration.
class NegativeFinder {
public:
    explicit NegativeFinder(std::vector<std::string>& found) : _found(found) {}

    template <class T>
    void Visit(const T& value, const std::string& path) {
        if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (value < 0) _found.push_back(path);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (HoldsNegativeNumber(value)) _found.push_back(path);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (value) Visit(*value, path);
        } else if constexpr (IsShared<T>) {
            if (value) Visit(*value, path);
        } else if constexpr (IsList<T>) {
            int index = 0;
            for (const auto& item : value) Visit(item, Format("{0}[{1}]", path, index++));
        } else if constexpr (Base::Record<T>) {
            T::Fields([&](auto name, auto member, auto...) {
                const std::string key{name};
                Visit(value.*member, path.empty() ? key : path + "." + key);
            });
        }
    }

private:
    std::vector<std::string>& _found;
};

/// Holds one value to a bound and says so.
class Bounds {
public:
    explicit Bounds(std::vector<std::string>& notes) : _notes(notes) {}

    template <class T>
    void AtLeast(T& value, T least, std::string_view name, std::string_view reason) {
        if (value >= least) return;
        _notes.push_back(Format("{0} of {1} is raised to {2}: {3}", name, value, least, reason));
        value = least;
    }

    template <class T>
    void AtMost(T& value, T most, std::string_view name, std::string_view reason) {
        if (value <= most) return;
        _notes.push_back(Format("{0} of {1} is lowered to {2}: {3}", name, value, most, reason));
        value = most;
    }

private:
    std::vector<std::string>& _notes;
};

// What a player can live with. A configuration may ask for adverts and offers less often than this, never more. The
// banner is left as it is asked for: it takes no play away.
void BoundDelays(BaseValuesWrapper& values, Bounds& bound) {
    bound.AtLeast(values.DelayInterstitialAfterSeconds, 180, "DelayInterstitialAfterSeconds",
                  "the first full-screen advert comes after three minutes of play at the soonest");
    bound.AtLeast(values.DelayInterstitialDelaySeconds, 180, "DelayInterstitialDelaySeconds",
                  "two full-screen adverts are three minutes of play apart at the least");
    bound.AtLeast(values.NoAdOfferAfterInterstitialCount, 1, "NoAdOfferAfterInterstitialCount",
                  "the offer to remove adverts follows an advert");
    bound.AtLeast(values.EntryOffersDelayHours, 1.0f, "EntryOffersDelayHours",
                  "the offers at the start of a game come once an hour at the most");
    bound.AtMost(values.EntryOffersMaxCount, 3, "EntryOffersMaxCount",
                 "no more than three offers stand between a start and play");
    bound.AtLeast(values.TripleOfferRollbackHours, 1.0f, "TripleOfferRollbackHours",
                  "the triple offer comes back an hour after it ended at the soonest");
    // Zero is no swapping at all.
    if (values.ShopOffersSwapSeconds > 0) {
        bound.AtLeast(values.ShopOffersSwapSeconds, 2.0f, "ShopOffersSwapSeconds",
                      "an offer in the shop stays long enough to be read");
    }
    // The bubbles that offer goods for an advert stand aside in the interface; a timer of no length would try one
    // every frame.
    bound.AtLeast(values.DelayTriggeredAfterSeconds, 1.0f, "DelayTriggeredAfterSeconds",
                  "an offer of goods for an advert comes a second after the last at the soonest");
    bound.AtLeast(values.TimeOutTriggeredAfterSeconds, 1.0f, "TimeOutTriggeredAfterSeconds",
                  "an offer of goods for an advert is tried once a second at the most");
}

}  // namespace

std::vector<std::string> ParamsLimits::NegativeAmounts(const ParamsWrapper& params) {
    std::vector<std::string> found;
    NegativeFinder{found}.Visit(params, "");
    return found;
}

Shared<ParamsWrapper> ParamsLimits::WithLivableDelays(const Shared<ParamsWrapper>& params,
                                                      std::vector<std::string>& notes) {
    if (!params || !params->Values || !params->Values->Default) return params;
    BaseValuesWrapper values = *params->Values->Default;
    const std::size_t before = notes.size();
    Bounds bound{notes};
    BoundDelays(values, bound);
    if (notes.size() == before) return params;
    ParamsWrapper next = *params;
    next.Values = Share(ValuesWrapper{.Default = Share(std::move(values))});
    return Share(std::move(next));
}

}  // namespace Borea
