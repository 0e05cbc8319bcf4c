#pragma once

#include "base/Subject.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "objects/hurdles/IHurdlesRenderer.h"

namespace Borea {

/// What the two renderers share: the placeholders and the listeners.
class HurdlesRenderer : public InjectContextBehaviour, public IHurdlesRenderer {
public:
    Observable<Ref<HurdleBehaviour>> EnterListener() const final { return _onEnterSubject; }
    Observable<Ref<HurdleBehaviour>> DestroyListener() const final { return _onDestroySubject; }
    const HurdlePlaceholders& Hurdles() const final { return _hurdles; }

protected:
    /// Seconds that a destroyed hurdle's object stays for its effects.
    static constexpr double DestroyDelay = 1;

    HurdlePlaceholders _hurdles;
    Subject<Ref<HurdleBehaviour>> _onEnterSubject;
    Subject<Ref<HurdleBehaviour>> _onDestroySubject;
};

}  // namespace Borea
