/*
 * Scatters a batch of coin icons around the effect root and sends each to the counter a little
 * later than the one before. The returned task ends when the last flight has ended.
 */
#include "quests/widget/AppendCollectablesBehaviour.h"

#include "base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "ui/collectables/AppendCollectableView.h"
#include "ui/collectables/AppendCollectablesView.h"

namespace Borea {
namespace {

/// Fewer icons than this follow each other more closely.
constexpr int LowCount = 50;
constexpr float FlyDelayPerStart = 0.15f;
constexpr float FlyDelayStep = 0.025f;
constexpr float FlyDelayStepForLowCount = 0.0125f;

}  // namespace

void AppendCollectablesBehaviour::Describe(Fields& field) {
    field("appendView", _appendView);
    field("effectRoot", _effectRoot);
    field("softTarget", _softTarget);
    field.Inject("_collectablesService", _collectablesService);
}

Task<> AppendCollectablesBehaviour::AppendAsync(float offset, CollectableType type, int amount) {
    if (type != CollectableType::Soft) throw OutOfRangeError("type");

    // The number of icons comes from FetchRenderValue, and it also picks the step. With 49 icons
    // the last delay is 0.15 + 48 * 0.0125 = 0.75 seconds; with 50 it is 0.15 + 49 * 0.025 =
    // 1.375.
    const int count = AppendCollectablesView::FetchRenderValue(amount);
    const float step = count < LowCount ? FlyDelayStepForLowCount : FlyDelayStep;
    std::vector<Task<>> flights;
    for (int index = 0; index < count; ++index) {
        const auto icon = _appendView.Instantiate<AppendCollectableView>(_effectRoot);
        icon->Initialize(_collectablesService->FindSprite(type));
        RectTransform::Of(icon->Owner())
            .SetAnchoredPosition({SharedRandom::Range(-offset, offset), SharedRandom::Range(-offset, offset)});
        // Collected and not awaited here, because awaiting inside the loop would fly the icons one
        // by one.
        flights.push_back(icon->RenderAsync(_softTarget, FlyDelayPerStart + static_cast<float>(index) * step, false));
    }
    co_await WhenAll(std::move(flights));
}

}  // namespace Borea
