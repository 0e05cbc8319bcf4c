#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace Engine {

/// Holds the application's running tweens and advances them once a frame, in the order in which they were made.
class TweenRunner {
public:
    TweenRunner();

    /// Makes room for that many tweens and sequences. More may run.
    void Reserve(std::size_t count) { _tweens.reserve(count); }

    /// A tween added while the others advance waits for the next frame.
    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }

    /// Those with that target or id, leaving out the members of sequences.
    std::vector<Tween> Find(const Lifetime* targetOrId) const;

private:
    void Advance();

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace Engine
