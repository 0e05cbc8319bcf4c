#pragma once

namespace Borea {

class ReducerRegistry;

/// Enemies, their areas, blockers and the forced end of an expedition.
void RegisterExpeditionReducers(ReducerRegistry& registry);

}  // namespace Borea
