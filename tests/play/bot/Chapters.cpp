/*
 * Recovers chapter boundaries from the comments in the configuration's source text, since each
 * boundary is a heading paired with the quest id that follows it. ReadChapters reconciles these
 * pairs with the loaded quest ids, and ChapterOf then places a quest by comparing positions in
 * that same id list. Both calls therefore need the same ids in the same order.
 */
#include "play/bot/Chapters.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "base/Errors.h"

namespace Borea {

std::vector<Chapter> ReadChapters(const std::filesystem::path& progressSource,
                                  const std::vector<std::string>& questIds) {
    std::ifstream file(progressSource);
    if (!file) throw Base::Error("cannot read " + progressSource.string());
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();

    // Each chapter opens with the first quest id after its comment; its title ends at the first full stop.
    static const std::regex heading(R"(//\s*Chapter\s+(\d+)\s*:\s*([^\n.]*))");
    // Matches only where "id" is the first key after an opening brace.
    static const std::regex id(R"re(\{\s*"id"\s*:\s*"([^"]+)")re");
    std::vector<Chapter> chapters;
    for (auto match = std::sregex_iterator(source.begin(), source.end(), heading); match != std::sregex_iterator();
         ++match) {
        std::smatch first;
        const auto after = source.cbegin() + (*match).position() + (*match).length();
        if (!std::regex_search(after, source.cend(), first, id)) continue;
        std::string title = (*match)[2].str();
        while (!title.empty() && (title.back() == ' ' || title.back() == '\r')) title.pop_back();
        chapters.push_back({std::stoi((*match)[1].str()), title, first[1].str()});
    }
    std::erase_if(chapters, [&](const Chapter& chapter) {
        return std::ranges::find(questIds, chapter.FirstQuestId) == questIds.end();
    });
    // Quests ahead of the first heading get an untitled chapter: number 1 if the first heading is
    // Chapter 2, or if there are none.
    if (!questIds.empty() && (chapters.empty() || chapters.front().FirstQuestId != questIds.front())) {
        chapters.insert(chapters.begin(), {chapters.empty() ? 1 : chapters.front().Number - 1, "", questIds.front()});
    }
    return chapters;
}

const Chapter& ChapterOf(const std::vector<Chapter>& chapters, const std::vector<std::string>& questIds,
                         const std::string& questId) {
    if (chapters.empty()) throw Base::InvalidOperationError("the quest line has no chapters");
    const auto at = std::ranges::find(questIds, questId);
    const Chapter* found = &chapters.front();
    for (const Chapter& chapter : chapters) {
        // The last chapter opening at or before the quest wins: with ids a, b, c and openings a,
        // c, quest b gives a's chapter.
        if (at == questIds.end() || std::ranges::find(questIds.begin(), at + 1, chapter.FirstQuestId) != at + 1) {
            found = &chapter;
        }
    }
    return *found;
}

}  // namespace Borea
