/*
 * Holds what the offer views share: field bindings, the choice of icon, the percentage rule and
 * the one-second timer. The timer needs a flag beside its subscription, because a tick can call
 * Stop before Start has stored the subscription.
 */
#include "commerce/offers/widgets/OfferWidgetParts.h"

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/store/ValuesExtensions.h"

namespace Borea {

void OfferIconLayout::Describe(Fields& field) {
    field("type", Type);
    field("layout", Layout);
}

void OfferItemCell::Describe(Fields& field) {
    field("iconImage", IconImage);
    field("backgroundImage", BackgroundImage);
    field("noticeText", NoticeText);
    field("layout", Layout);
}

void ShowOfferIcon(const std::vector<OfferIconLayout>& layouts, OfferType type) {
    for (const OfferIconLayout& layout : layouts) {
        // Entries without a layout are skipped, and several entries of the same type all show.
        if (layout.Layout) layout.Layout->SetActive(layout.Type == type);
    }
}

std::optional<int> PercentOf(const Shared<Tarnis::Product>& product, Tarnis::FeatureType type) {
    if (!product) return std::nullopt;
    const Shared<Tarnis::Feature> feature = FirstOrDefault(product->Features, Where(&Tarnis::Feature::Type, type));
    if (!feature) return std::nullopt;
    return PercentOf(feature);
}

int PercentOf(const Shared<Tarnis::Feature>& feature) {
    // The cast drops the fraction: a rate of 0.125 becomes 12.5 and is returned as 12.
    const float percent = Tarnis::ValuesExtensions::As<float>(feature) * 100.0f;
    return static_cast<int>(percent);
}

void Countdown::Start(Component& owner, std::function<void()> tick) {
    // Ends a previous run first, so a second Start replaces the old ticks and does not add to
    // them.
    Stop();
    _stopped = false;
    const Subscription started = Interval(1).StartWith({}).Subscribe(&owner, [this, tick = std::move(tick)] {
        if (!_stopped) tick();
    });
    // The first tick runs inside `Subscribe`, and may have stopped it already.
    if (_stopped) {
        started.Dispose();
    } else {
        _subscription = started;
    }
}

void Countdown::Stop() {
    _stopped = true;
    _subscription.Dispose();
    _subscription = {};
}

}  // namespace Borea
