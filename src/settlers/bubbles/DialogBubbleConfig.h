#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "presentation/story/DialogLineData.h"

namespace Borea {

/// What a settler has to say, by quest.
class DialogBubbleConfig final : public Component {
public:
    void Describe(Fields& field) override;

    /// Empty for a quest that has none.
    std::vector<DialogLineData> FetchLines(const std::string& questId) const;

private:
    struct QuestsData {
        std::string QuestId;
        std::vector<DialogLineData> Lines;

        void Describe(Fields& field);
    };

    std::vector<QuestsData> _questsData;
};

}  // namespace Borea
