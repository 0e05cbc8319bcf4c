#pragma once

namespace Borea {

/// A condition that a building's offers wait for.
class IRequiredBehaviour {
public:
    virtual ~IRequiredBehaviour() = default;

    virtual bool IsRequiredConditionCompleted() const = 0;
};

}  // namespace Borea
