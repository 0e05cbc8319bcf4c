#pragma once

#include <string>

#include "world/store/StoreBehaviour.h"

namespace Borea {

class IVirtualTimeService;

/// Makes the town hungrier every second, and hands out food orders to match.
class HungerBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnIntervalLoop();
    void OnCornBrokenChanged(bool isBroken);
    /// Replaces the settler's order, or takes it away when there is nothing to order.
    void InitOrder(const std::string& npcId);

    Service<IVirtualTimeService> _timeService;
    float _hungerPerSecond = 0;
};

}  // namespace Borea
