#include "content/strings/StringTables.h"

#include <nlohmann/json.hpp>

namespace Tools {

StringTables::StringTables(const Project& project, Problems& problems) {
    for (const std::string& file : project.Files(Folder, ".json")) {
        problems.Attempt(file, [&] { Add(project, file, problems); });
    }
}

void StringTables::Add(const Project& project, const std::string& file, Problems& problems) {
    const std::filesystem::path place = std::filesystem::path(file).lexically_relative(Folder);
    if (!place.has_parent_path()) throw Base::FormatError("belongs in the folder of its language");
    const Base::Json texts = project.ReadJson(file);
    if (!texts.is_object()) throw Base::FormatError("must be an object from key to text");

    Table& table = _languages[place.begin()->string()];
    for (const auto& [key, text] : texts.items()) {
        if (!text.is_string()) {
            problems.Add(file, key, "must be a text");
        } else if (const auto [entry, isNew] = table.emplace(key, Entry{text.get<std::string>(), file}); !isNew) {
            problems.Add(file, key, "is already in " + entry->second.File);
        }
    }
}

}  // namespace Tools
