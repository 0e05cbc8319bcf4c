/*
 * Finds and reads content files below the project's root. ReadJson goes through Read, parses the
 * text, then scans it a second time for repeated keys, and puts the file's name on any format
 * error from either pass.
 */
#include "content/Project.h"

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "engine/platform/Files.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

/// The parser would silently keep the last of two equal keys.
void RefuseRepeatedKeys(std::string_view text) {
    using Event = nlohmann::json::parse_event_t;
    // One set for each object still open, innermost last: {"a": {"a": 1}} passes, while {"a": 1,
    // "a": 2} throws at the second "a".
    std::vector<std::unordered_set<std::string>> keysOfOpenObjects;
    const auto visit = [&](int, Event event, nlohmann::json& parsed) {
        if (event == Event::object_start) keysOfOpenObjects.emplace_back();
        if (event == Event::object_end) keysOfOpenObjects.pop_back();
        if (event == Event::key && !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second) {
            throw Base::FormatError(fmt::format("the key {} is given twice", parsed.dump()));
        }
        return true;
    };
    // Only the callback matters here; the last argument lets comments through, as ReadJson does.
    std::ignore = nlohmann::json::parse(text, visit, true, true);
}

}  // namespace

std::vector<std::string> Project::Files(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> files;
    if (!fs::is_directory(Root / folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(Root / folder)) {
        const std::string name = entry.path().filename();
        // An empty extension matches every name.
        if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(extension)) {
            files.push_back(entry.path().lexically_relative(Root));
        }
    }
    // Directory iteration has no specified order.
    std::ranges::sort(files);
    return files;
}

std::string Project::Read(std::string_view file) const {
    return Engine::Files::Read(Root / file);
}

Base::Json Project::ReadJson(std::string_view file) const {
    const std::string text = Read(file);
    try {
        Base::Json json = Base::ParseJson(text, Base::JsonComments::Allowed);
        // Comes second, so that bad syntax has already been reported by ParseJson: the library's
        // own parse error is no FormatError and would miss the catch below.
        RefuseRepeatedKeys(text);
        return json;
    } catch (const Base::FormatError& error) {
        throw Base::ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace Tools
