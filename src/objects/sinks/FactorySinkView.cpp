/*
 * Opens the sink on injection, closes it when a cutscene starts and opens it again `EnableDelay`
 * seconds after the cutscene ends.
 */
#include "objects/sinks/FactorySinkView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "presentation/cutscenes/ICutscenesService.h"

namespace Borea {
namespace {

constexpr double EnableDelay = 0.5;

}  // namespace

void FactorySinkView::Describe(Fields& field) {
    field.Inject("_cutscenesService", _cutscenesService);
}

void FactorySinkView::OnInjectComplete() {
    SetAvailable(true);
    _cutscenesService->PlayingProperty().Subscribe(this, &FactorySinkView::PlayingUpdated);
}

void FactorySinkView::PlayingUpdated(bool playing) {
    if (playing) {
        SetAvailable(false);
    } else if (!Available()) {
        // Only a closed view starts the timer, so a "not playing" value changes nothing while it
        // is open.
        Timer(EnableDelay).Subscribe(this, [this] { SetAvailable(true); });
    }
}

}  // namespace Borea
