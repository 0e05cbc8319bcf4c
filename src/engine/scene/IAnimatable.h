#pragma once

#include <functional>
#include <string_view>

namespace Engine {

/// One number of a component that clips may drive. Empty when the component has no such number.
struct AnimatedProperty {
    std::function<float()> Get;
    std::function<void(float)> Set;

    /// For a plain field that needs no notice of a change.
    static AnimatedProperty Of(float& field) {
        return {[&field] { return field; }, [&field](float value) { field = value; }};
    }

    explicit operator bool() const { return static_cast<bool>(Set); }
};

/// A component with numbers that clips drive by name, such as "alpha", "fill", or "r", "g" and "b" for its colour.
/// One that answers to "x" or "y" takes them over from its object's local position, as an anchored rectangle does.
class IAnimatable {
public:
    /// Asked once, when a clip is bound. The result is not used after the component is destroyed.
    virtual AnimatedProperty FindAnimatedProperty(std::string_view name) = 0;

protected:
    ~IAnimatable() = default;
};

}  // namespace Engine
