#pragma once

#include <string>

#include "model/buildings/Factory.h"
#include "model/objects/Sink.h"

namespace Borea {

struct ParamsWrapper;
struct World;

/// The configuration of the factory with that building id, or none.
Shared<FactoryValue> FindFactoryValue(const ParamsWrapper& params, const std::string& id);

/// The sink as its pending deliveries will leave it, so that goods in flight count; else the world's.
Shared<Sink> PredictedSink(const std::string& sinkId, const World& world, const List<Sink>& inFlight);

/// A product is being made and the worker, the first of the building's slots, stands at the factory.
bool IsFactoryWorking(const World& world, const std::string& id);

/// The share of a product that is done, from its start, its length and the seconds that remain.
float ProductProgress(float duration, double secondsLeft);

}  // namespace Borea
