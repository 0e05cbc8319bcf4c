#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/Problems.h"
#include "content/Project.h"

namespace Tools {

/// What the configuration and the templates say about quests, outside the quest line itself.
class QuestReferences {
public:
    /// A place that names a quest.
    struct Mention {
        std::string File;
        std::string Node;
        std::string QuestId;
    };

    /// One line of a settler's dialog.
    struct DialogLine {
        std::string File;
        std::string Node;
        /// Empty for the player.
        std::string Author;
        std::string Key;
    };

    QuestReferences(const Project& project, Problems& problems);

    /// The values of every key that ends in "QuestId", "AfterQuest" or "AtQuest".
    const std::vector<Mention>& Mentions() const { return _mentions; }

    bool HasSettler(const std::string& id) const { return _settlers.contains(id); }

    /// Every line written for a talk quest.
    const std::vector<DialogLine>& DialogLines() const { return _lines; }

    /// Lines that are not written on one settler, but in a template for several, count for all.
    bool HasLines(const std::string& settlerId, const std::string& questId) const {
        return _dialogs.contains({settlerId, questId}) || _dialogs.contains({"", questId});
    }

private:
    void Read(const Base::Json& value, const std::string& file, const std::string& node, std::string settlerId);

    std::vector<Mention> _mentions;
    std::vector<DialogLine> _lines;
    std::set<std::string> _settlers;
    /// Settler and quest.
    std::set<std::pair<std::string, std::string>> _dialogs;
};

}  // namespace Tools
