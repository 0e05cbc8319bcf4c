/*
 * Looks for the tagged view on each report until it yields a renderer; the value is remembered
 * even while there is none.
 */
#include "world/loading/LazyBehaviourLoadingService.h"

#include "engine/scene/Component.h"

namespace Borea {

void LazyBehaviourLoadingService::Report(const FluentProgress& progress) {
    if (!_renderer) {
        if (const auto view = Engine::SceneObject::FindWithTag(ViewTag)) {
            _renderer = view->GetComponent<ILoadingRenderer>();
        }
    }
    if (_renderer) _renderer->Report(progress);
    _currentProgress = progress.Value;
}

}  // namespace Borea
