#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace Engine {

/// A tween that moves others along its own time.
class SequenceState final : public TweenState {
public:
    /// These ignore a null tween.
    void Append(std::shared_ptr<TweenState> tween);
    void Join(std::shared_ptr<TweenState> tween);
    void Insert(float time, std::shared_ptr<TweenState> tween);

    bool IsOrphaned() const override;

private:
    struct Member {
        float Start = 0;
        std::shared_ptr<TweenState> Tween;
        bool HasTarget = false;
    };

    float LoopLength() const override { return _length; }
    void Show(float progress, int loop, TweenCallbacks callbacks) override;
    void OnKilled() override;

    void FinishLoop(TweenCallbacks callbacks);
    void MoveTo(double time, TweenCallbacks callbacks);

    /// In the order in which they begin.
    std::vector<Member> _members;
    float _length = 0;
    float _lastAppended = 0;
    double _shownTime = 0;
    int _loop = 0;
};

}  // namespace Engine
