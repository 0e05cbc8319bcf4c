#pragma once

#include "model/objects/Sink.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

/// Shows a sink and decides when the character may deliver to it.
class BaseSinkView : public StoreBehaviour {
public:
    bool IsLock() const { return _isLock; }
    bool IsInside() const { return _isInside; }
    bool Available() const { return _available; }
    void SetAvailable(bool available) { _available = available; }

    virtual void Render(const Sink&) {}
    virtual void SetInside(bool isInside) { _isInside = isInside; }
    virtual void SetLock(bool isLock) { _isLock = isLock; }

private:
    bool _isLock = false;
    bool _isInside = false;
    bool _available = false;
};

/// A view that stays when its sink is full, and leaves with an effect.
class ISinkDestroyable {
public:
    virtual ~ISinkDestroyable() = default;

    virtual Task<> DestroyAsync() = 0;
};

}  // namespace Borea
