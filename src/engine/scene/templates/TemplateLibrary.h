#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/scene/templates/Template.h"
#include "engine/scene/templates/TemplateNode.h"

namespace Engine {

/// Reads templates from the files "templates/<path>.json", each once. The application has one over its assets; a
/// bundle has its own, which falls back on that one. Always held by a shared pointer.
class TemplateLibrary : public std::enable_shared_from_this<TemplateLibrary> {
public:
    explicit TemplateLibrary(std::shared_ptr<const IAssets> files, std::shared_ptr<TemplateLibrary> fallback = nullptr)
        : _files(std::move(files)), _fallback(std::move(fallback)) {}

    static std::string FileOf(std::string_view path);

    /// Whether its own files hold the template.
    bool Exists(std::string_view path) const { return _files->Exists(FileOf(path)); }

    /// The paths of its own templates, sorted.
    std::vector<std::string> Paths() const;

    Template Load(std::string_view path);

private:
    friend class TemplateParser;

    using Loaded = std::map<std::string, TemplateNode, std::less<>>;

    /// The template's path and its top node.
    const Loaded::value_type& Read(std::string_view path);

    /// The template as it is written.
    const Json& Document(std::string_view path);

    /// Keeps a document for as long as nodes may point into it.
    const Json& Keep(Json document);

    std::shared_ptr<const IAssets> _files;
    std::shared_ptr<TemplateLibrary> _fallback;
    Loaded _loaded;
    std::map<std::string, const Json*, std::less<>> _written;
    std::vector<std::shared_ptr<const Json>> _documents;
    /// The templates being read, outermost first.
    std::vector<std::string> _reading;
};

}  // namespace Engine
