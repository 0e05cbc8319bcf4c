/*
 * Folds the folder's JSON files into one document and notes which file introduced each place, so
 * that a later message can name its source. Merge fills both the document and the map of places,
 * which FileOf searches afterwards. Copies of a Configuration share the one document.
 */
#include "content/config/Configuration.h"

#include <nlohmann/json.hpp>

namespace Tools {

using Base::Json;

Configuration::Configuration(const Project& project, Problems& problems)
    : _document(std::make_shared<Json>(Json::object())) {
    for (const std::string& file : project.Files(Folder, ".json")) {
        problems.Attempt(file, [&] {
            const Json addition = project.ReadJson(file);
            if (!addition.is_object()) throw Base::FormatError("must be an object");
            Merge(*_document, addition, "", file, problems);
        });
    }
}

// Cuts the node at its last "." or "[" until a recorded place is left: "sinks.entries[2].id" falls
// back to "sinks.entries[2]", then "sinks.entries", then "sinks", and at last to the folder.
std::string Configuration::FileOf(std::string node) const {
    while (!_fileByNode.contains(node)) {
        const size_t parentEnd = node.find_last_of(".[");
        if (parentEnd == std::string::npos) return std::string(Folder);
        node.resize(parentEnd);
    }
    return _fileByNode.at(node);
}

void Configuration::Merge(Json& target, const Json& addition, const std::string& node, const std::string& file,
                          Problems& problems) {
    if (target.is_object() && addition.is_object()) {
        for (const auto& [key, value] : addition.items()) {
            const std::string child = node.empty() ? key : fmt::format("{}.{}", node, key);
            if (target.contains(key)) {
                Merge(target[key], value, child, file, problems);
            } else {
                target[key] = value;
                // Only the top of an added subtree is recorded; FileOf climbs to it from the
                // places inside.
                _fileByNode[child] = file;
            }
        }
    } else if (target.is_array() && addition.is_array()) {
        for (const Json& item : addition) {
            // The size is read before the push, so the item added to a list of two is recorded as
            // "[2]".
            _fileByNode[fmt::format("{}[{}]", node, target.size())] = file;
            target.push_back(item);
        }
    } else if (target != addition) {
        problems.Add(file, node, "clashes with the value in " + FileOf(node));
    }
}

}  // namespace Tools
