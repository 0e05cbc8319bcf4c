#pragma once

#include "world/store/IStore.h"

namespace Borea {

/// Stands in while a component is not bound to a real store: it says nothing and changes nothing.
class NopWorldStore final : public IStore<World> {
public:
    /// A new, empty world at every read.
    Shared<World> State() const override;
    void Dispatch(const IAction&) override {}
    Observable<Shared<World>> States() const override { return Observable<Shared<World>>::Never(); }
};

}  // namespace Borea
