#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Fields.h"
#include "engine/scene/templates/TemplateNode.h"

namespace Engine {

/// Turns one template file into nodes. `depth` is always the node's distance from that file's top node.
class TemplateParser {
public:
    explicit TemplateParser(TemplateLibrary& library) : _library(library) {}

    TemplateNode ParseTop(const Json& document, std::string_view path);

private:
    TemplateNode Parse(const Json& json, int depth);
    TemplateNode ParseChild(const Json& json, int depth, std::string_view defaultName);

    /// Applies the keys of a written node, or of an override, to what the node is so far.
    void Apply(const Json& json, TemplateNode& node, int depth);
    void ApplyKey(std::string_view key, const FieldValue& value, TemplateNode& node, int depth);
    void ApplyOverrides(const FieldValue& overrides, TemplateNode& node, int depth);
    void ApplyScatter(const FieldValue& value, TemplateNode& node, int depth);
    static void ApplyComponent(std::string_view key, const FieldValue& fields, TemplateNode& node, int depth);

    TemplateLibrary& _library;
};

}  // namespace Engine
