#pragma once

namespace Borea {

class ReducerRegistry;

/// The journal, talks, triggers and the events that follow quests.
void RegisterQuestReducers(ReducerRegistry& registry);

}  // namespace Borea
