#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Borea {

/// A run of the quest line, between the comments "// Chapter N: Title" of its configuration.
struct Chapter {
    int Number = 0;
    std::string Title;
    /// The quest that opens it.
    std::string FirstQuestId;
};

/// The chapters of the quest line in the configuration's source, in order. A line without chapter comments is one
/// chapter that opens with its first quest.
std::vector<Chapter> ReadChapters(const std::filesystem::path& progressSource,
                                  const std::vector<std::string>& questIds);

/// The chapter that holds the quest, given the line's ids in order; the last one for an id the line lacks.
const Chapter& ChapterOf(const std::vector<Chapter>& chapters, const std::vector<std::string>& questIds,
                         const std::string& questId);

}  // namespace Borea
