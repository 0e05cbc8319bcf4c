#pragma once

#include <memory>

namespace Engine {

class BodyLink;
class Simulation;

/// What holds bodies together. It is asked anew in every step, so bodies may come and go between steps.
class BodyTie {
public:
    /// None when there is nothing to hold in this step.
    virtual std::unique_ptr<BodyLink> Link(Simulation& simulation) = 0;

protected:
    ~BodyTie() = default;
};

}  // namespace Engine
