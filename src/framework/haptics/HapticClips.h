/*
 * Models a vibration request as an id and a priority, with the concrete class carrying the rest of
 * the meaning. BaseHapticClip stores both values and seals their getters, so the clips derived
 * from it add only a distinct type.
 */
#pragma once

#include <string>

#include "framework/Framework.h"

namespace Tarnis {

/// A request to vibrate. Its class decides the pattern.
class IHapticClip {
public:
    virtual ~IHapticClip() = default;

    virtual const std::string& Id() const = 0;
    /// The larger wins.
    virtual int Priority() const = 0;
};

class BaseHapticClip : public IHapticClip {
public:
    BaseHapticClip(std::string id, int priority) : _id(std::move(id)), _priority(priority) {}

    const std::string& Id() const final { return _id; }
    int Priority() const final { return _priority; }

private:
    std::string _id;
    int _priority;
};

// The inherited constructor leaves id and priority to the caller. A negative priority is valid: -1
// loses to 0 in DefaultAccumulateOptions.
struct DefaultTapClip : BaseHapticClip {
    using BaseHapticClip::BaseHapticClip;
};

struct DefaultSuccessClip : BaseHapticClip {
    using BaseHapticClip::BaseHapticClip;
};

struct DefaultFailureClip : BaseHapticClip {
    using BaseHapticClip::BaseHapticClip;
};

struct DefaultCollapseClip : BaseHapticClip {
    using BaseHapticClip::BaseHapticClip;
};

struct DefaultSelectionClip : BaseHapticClip {
    using BaseHapticClip::BaseHapticClip;
};

}  // namespace Tarnis
