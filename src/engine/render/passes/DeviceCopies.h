#pragma once

#include <memory>
#include <unordered_map>

namespace Engine {

/// The graphics device's copies of shared objects. A copy is made at first use and lasts as long as its original.
template <class Original, class Copy>
class DeviceCopies {
public:
    /// The original is held by a shared pointer; `share` gives that, and is called only to make a copy.
    template <class Share>
    Copy& Of(const Original& original, Share share) {
        Entry& entry = _entries[&original];
        if (entry.Source.expired()) entry = {share(), std::make_unique<Copy>(original)};
        return *entry.Value;
    }

    /// The copy, if one was made and its original lives.
    Copy* Find(const Original& original) {
        const auto found = _entries.find(&original);
        return found == _entries.end() || found->second.Source.expired() ? nullptr : found->second.Value.get();
    }

    /// Call once a frame. Now and then it frees the copies whose originals are gone.
    void Sweep() {
        constexpr int FramesBetweenSweeps = 120;
        if (++_frames % FramesBetweenSweeps != 0) return;
        std::erase_if(_entries, [](const auto& entry) { return entry.second.Source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Original> Source;
        std::unique_ptr<Copy> Value;
    };

    std::unordered_map<const Original*, Entry> _entries;
    unsigned _frames = 0;
};

}  // namespace Engine
