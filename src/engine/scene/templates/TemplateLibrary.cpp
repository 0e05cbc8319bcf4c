/*
 * Loads templates on demand and caches the parsed trees together with the JSON that they point
 * into. `Load` wraps a cached entry in a `Template`, and the parser calls `Read` and `Document`
 * again for templates that a file refers to. A library's own file wins over one of the same path
 * in its fallback.
 */
#include "engine/scene/templates/TemplateLibrary.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"
#include "engine/scene/templates/TemplateParser.h"

namespace Engine {
namespace {

constexpr std::string_view Folder = "templates";
constexpr std::string_view Ending = ".json";

}  // namespace

std::string TemplateLibrary::FileOf(std::string_view path) {
    return std::string(Folder).append("/").append(path).append(Ending);
}

std::vector<std::string> TemplateLibrary::Paths() const {
    std::vector<std::string> paths;
    for (const std::string& file : _files->List(Folder)) {
        const std::size_t first = Folder.size() + 1;
        // Cuts off the folder and the ending: "templates/Overlays/Shop.json" becomes
        // "Overlays/Shop".
        if (file.ends_with(Ending)) paths.push_back(file.substr(first, file.size() - Ending.size() - first));
    }
    return paths;
}

Template TemplateLibrary::Load(std::string_view path) {
    const auto& [storedPath, top] = Read(path);
    // The result points at the map's key and node. Map entries do not move when others are added,
    // and the shared pointer keeps the library alive.
    return {shared_from_this(), top, storedPath};
}

const TemplateLibrary::Loaded::value_type& TemplateLibrary::Read(std::string_view path) {
    if (const auto found = _loaded.find(path); found != _loaded.end()) return *found;
    const auto text = _files->Read(FileOf(path));
    // The fallback reads and caches the template itself, so whatever that template nests is looked
    // up in the fallback too, not here.
    if (!text && _fallback) return _fallback->Read(path);
    if (!text) throw ContentError("there is no template \"" + std::string(path) + "\"");
    // A path still being read can only come up again through its own content, as when A nests B
    // and B nests A. Without this the reading would never end.
    if (std::ranges::count(_reading, path) > 0) throw ContentError(FileOf(path) + " contains itself");

    _reading.emplace_back(path);
    const Finally done([this] { _reading.pop_back(); });
    TemplateNode top;
    Detail::ReadWithin(FileOf(path), [&] {
        // Kept before parsing, since the nodes hold pointers into the stored document. If parsing
        // throws, no template is cached and the next load tries again.
        const Json& document = Keep(ParseJson(*text, JsonComments::Allowed));
        top = TemplateParser(*this).ParseTop(document, path);
        _written.emplace(path, &document);
    });
    return *_loaded.emplace(path, std::move(top)).first;
}

const Json& TemplateLibrary::Document(std::string_view path) {
    Read(path);
    const auto own = _written.find(path);
    // `Read` has succeeded by now, so a template without a document of its own came from the
    // fallback, which therefore exists.
    return own != _written.end() ? *own->second : _fallback->Document(path);
}

const Json& TemplateLibrary::Keep(Json document) {
    // Each document has its own allocation, so its address holds when the list grows.
    return *_documents.emplace_back(std::make_shared<const Json>(std::move(document)));
}

}  // namespace Engine
