#pragma once

#include <string>
#include <vector>

#include "base/Subscription.h"
#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"
#include "model/store/OfferTypes.h"
#include "model/store/Product.h"

namespace Engine {
class Fields;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

/// The picture of one kind of offer.
struct OfferIconLayout {
    OfferType Type{};
    Ref<SceneObject> Layout;

    void Describe(Fields& field);
};

/// One slot of an offer's contents.
struct OfferItemCell {
    Ref<Image> IconImage;
    Ref<Image> BackgroundImage;
    /// The amount.
    Ref<Text> NoticeText;
    Ref<SceneObject> Layout;

    void Describe(Fields& field);
};

/// Shows the picture of the offer's kind and hides the others.
void ShowOfferIcon(const std::vector<OfferIconLayout>& layouts, OfferType type);

/// A rate feature as a whole percentage: times 100 in single precision, cut toward zero.
int PercentOf(const Shared<Tarnis::Feature>& feature);
/// The first feature of that type as a whole percentage. Absent without the feature.
std::optional<int> PercentOf(const Shared<Tarnis::Product>& product, Tarnis::FeatureType type);

/// A once-a-second countdown that ticks at once. A tick may stop it, even the first, before `Start` has returned.
class Countdown {
public:
    void Start(Component& owner, std::function<void()> tick);
    void Stop();
    bool Running() const { return _subscription.IsActive() && !_stopped; }

private:
    Subscription _subscription;
    bool _stopped = true;
};

}  // namespace Borea
