#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/Math.h"
#include "engine/scene/Layers.h"
#include "engine/scene/templates/ComponentRegistry.h"

namespace Engine {

/// A value as it was written. The library keeps the text it points into.
struct TemplateField {
    std::string_view Name;
    const Base::Json* Value = nullptr;
    /// How many levels above its node lies the top node of the file that gave it.
    int Depth = 0;
};

struct TemplateComponent {
    /// The class name, followed by "#2" and so on for further ones of a class.
    std::string_view Key;
    ComponentRegistry::Factory Make = nullptr;
    bool Enabled = true;
    std::vector<TemplateField> Fields;
};

/// One object of a template, with nested templates, overrides and scatters worked out.
struct TemplateNode {
    std::string Name;
    std::string Tag;
    Engine::Layer Layer;
    bool Active = true;
    Base::Vector3 Position;
    Base::Quaternion Rotation;
    Base::Vector3 Scale = Base::Vector3::One;
    TemplateField AttachTo;
    std::vector<TemplateComponent> Components;
    std::vector<TemplateNode> Children;
};

}  // namespace Engine
