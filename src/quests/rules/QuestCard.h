#pragma once

#include <string>

#include "quests/rules/QuestFacts.h"

namespace Tarnis {
class ILocalizationService;
}

namespace Borea {

/// The quest's own title key, or else "quest.<id>".
std::string TitleKeyOf(const QuestValue& quest);

/// With the goal's amount in place of {0}. Like the two below, it is blank when no quest is active.
std::string FetchTitle(const JournalQuery& query, const ILocalizationService& localization);

/// How far the bar is filled. It may exceed 1, and is 0 for a goal of nothing.
float FetchSliderValue(const Journal& journal, const JournalQuery& query, const QuestFacts& facts);

/// Such as "4/10".
std::string FetchSliderText(const Journal& journal, const JournalQuery& query, const QuestFacts& facts);

}  // namespace Borea
