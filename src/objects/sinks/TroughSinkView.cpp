/*
 * Shows how much of a sink has been delivered by stretching one object from a flat, narrower slab
 * to full size, then leaves the rest to the base view.
 */
#include "objects/sinks/TroughSinkView.h"

#include "engine/scene/Fields.h"
#include "objects/sinks/SinkProgress.h"

namespace Borea {
namespace {

// The trough widens towards its rim.
constexpr Vector3 OriginScale{1, 0, 0.7f};
constexpr Vector3 TargetScale{1, 1, 1};

}  // namespace

void TroughSinkView::Describe(Fields& field) {
    PuffingSinkView::Describe(field);
    field("filling", _progress);
}

void TroughSinkView::Render(const Sink& sink) {
    _progress->SetLocalScale(Lerp(OriginScale, TargetScale, DeliveredShare(sink)));
    PuffingSinkView::Render(sink);
}

}  // namespace Borea
