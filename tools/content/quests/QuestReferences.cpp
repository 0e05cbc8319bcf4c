/*
 * Collects what the JSON files under content/config and content/templates say about quests, so
 * that later lookups need no file access. The constructor sends each file through Read, which
 * walks it depth first and carries two things down: the path of the node and the id of the nearest
 * settler above it. On the way it fills the four containers that the header's accessors answer
 * from.
 */
#include "content/quests/QuestReferences.h"

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"

namespace Tools {
namespace {

using namespace Base;

bool NamesQuest(std::string_view key) {
    // An expedition's quests are a list of their own.
    if (key == "expeditionQuestId") return false;
    return key == "questId" || key.ends_with("QuestId") || key.ends_with("AfterQuest") || key.ends_with("AtQuest");
}

std::string TextAt(const Json& node, const char* path) {
    const Json::json_pointer pointer{path};
    return node.contains(pointer) && node[pointer].is_string() ? node[pointer].get<std::string>() : std::string{};
}

/// Empty for a node that is no settler.
std::string SettlerIdOf(const Json& node) {
    const bool isMarked = EqualsIgnoreCase(TextAt(node, "/MarkerBehaviour/markerType"), "Npc");
    return TextAt(node, isMarked ? "/MarkerBehaviour/subjectId" : "/NpcBehaviour/id");
}

}  // namespace

QuestReferences::QuestReferences(const Project& project, Problems& /*problems*/) {
    for (const char* folder : {"content/config", "content/templates"}) {
        for (const std::string& file : project.Files(folder, ".json")) Read(project.ReadJson(file), file, "", "");
    }
}

// settlerId is taken by value, so an id found in one branch reaches its descendants but not its
// siblings.
void QuestReferences::Read(const Json& value, const std::string& file, const std::string& node, std::string settlerId) {
    if (value.is_array()) {
        for (std::size_t index = 0; index < value.size(); ++index) {
            Read(value[index], file, Format("{0}[{1}]", node, index), settlerId);
        }
    }
    if (!value.is_object()) return;

    // This has to come before the lines are read, since a node can hold both the settler's id and
    // its dialog. With no id here or above, the dialog is stored under "", which HasLines accepts
    // for any settler.
    if (const std::string id = SettlerIdOf(value); !id.empty()) _settlers.insert(settlerId = id);
    if (value.contains("lines") && value["lines"].is_array() && !value["lines"].empty()) {
        _dialogs.insert({settlerId, TextAt(value, "/questId")});
        for (std::size_t index = 0; index < value["lines"].size(); ++index) {
            const Json& line = value["lines"][index];
            _lines.push_back(
                {file, Format("{0}.lines[{1}]", node, index), TextAt(line, "/author"), TextAt(line, "/key")});
        }
    }

    for (const auto& [key, member] : value.items()) {
        const std::string place = node.empty() ? key : node + "." + key;
        if (member.is_string() && NamesQuest(key)) _mentions.push_back({file, place, member.get<std::string>()});
        Read(member, file, place, settlerId);
    }
}

}  // namespace Tools
