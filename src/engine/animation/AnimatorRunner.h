#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Animator;

/// Ticks the enabled animators once a frame, in the order in which they were enabled. An animator at rest is left
/// out until something wakes it: a parameter that changes, a state played, a new controller or being enabled again.
class AnimatorRunner {
public:
    AnimatorRunner();
    AnimatorRunner(const AnimatorRunner&) = delete;

    /// The application's.
    static AnimatorRunner& Current();

    /// Places an animator that has just been enabled behind all the others, awake.
    void Enable(Animator& animator);
    void Disable(Animator& animator);
    /// Ticks it from now on, this frame too if its turn has not come yet. Does nothing for a disabled one.
    void Wake(Animator& animator);

    /// How many animators the next frame will tick, as far as is known now.
    std::size_t AwakeCount() const { return _awake.size(); }

private:
    struct Entry {
        std::uint64_t Serial = 0;
        Animator* Target = nullptr;
    };

    void Tick();
    std::vector<Entry>::iterator Find(std::uint64_t serial);

    /// By serial, that is by when they were enabled.
    std::vector<Entry> _awake;
    /// 0 is never given out: it marks an animator that is not enabled.
    std::uint64_t _nextSerial = 1;
};

}  // namespace Engine
