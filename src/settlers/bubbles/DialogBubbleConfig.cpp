/*
 * Reads dialog lines per quest from the template and looks them up by quest id.
 */
#include "settlers/bubbles/DialogBubbleConfig.h"

#include "base/Sequences.h"
#include "engine/scene/Fields.h"

namespace Borea {

void DialogBubbleConfig::Describe(Fields& field) {
    field("quests", _questsData);
}

void DialogBubbleConfig::QuestsData::Describe(Fields& field) {
    field.Required("questId", QuestId);
    field.Required("lines", Lines);
}

std::vector<DialogLineData> DialogBubbleConfig::FetchLines(const std::string& questId) const {
    // The first entry with the id wins; without a match, a default entry supplies the empty list.
    return FirstOrDefault(_questsData, Where(&QuestsData::QuestId, questId)).Lines;
}

}  // namespace Borea
