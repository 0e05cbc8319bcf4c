/*
 * Works out a written node into a `TemplateNode`. `Parse` starts from a copy of the nested
 * template, if one is named, and `Apply` then lays each written key over it; children, overrides
 * and scatters lead back into the same two methods. Component fields and attachments are not read
 * here but kept as pointers into the JSON, with the depth of their node below the top of the file
 * that wrote them. That depth is passed down through the calls and must grow by one for each
 * level.
 */
#include "engine/scene/templates/TemplateParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/Application.h"
#include "engine/scene/templates/NodePath.h"
#include "engine/scene/templates/Scatter.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace Engine {
namespace {

constexpr std::string_view IdMark = "{id}";

/// The item with that name, added at the end when there is none.
template <class T>
T& FindOrAdd(std::vector<T>& items, std::string_view T::* key, std::string_view name) {
    const auto found = std::ranges::find(items, name, key);
    if (found != items.end()) return *found;
    items.emplace_back().*key = name;
    return items.back();
}

/// How many levels below `from` the node lies; negative when it is not there.
int DepthOf(const TemplateNode& node, const TemplateNode& from) {
    // Compares addresses, not names, because names may repeat within a tree.
    if (&node == &from) return 0;
    for (const TemplateNode& child : from.Children) {
        if (const int depth = DepthOf(node, child); depth >= 0) return depth + 1;
    }
    return -1;
}

/// Puts the id in place of each "{id}" in the texts of a written node.
void FillIn(Json& json, const std::string& id) {
    if (json.is_structured()) {
        for (Json& member : json) FillIn(member, id);
    } else if (auto* text = json.get_ptr<std::string*>()) {
        // The search goes on behind the inserted id, so an id that itself contains the mark cannot
        // cause an endless loop. Keys are left as they are; only values are visited.
        for (auto at = text->find(IdMark); at != std::string::npos; at = text->find(IdMark, at + id.size())) {
            text->replace(at, IdMark.size(), id);
        }
    }
}

}  // namespace

TemplateNode TemplateParser::ParseTop(const Json& document, std::string_view path) {
    TemplateNode top = Parse(document, 0);
    // The file's own name wins over one taken from a nested template: "Overlays/Shop" gives
    // "Shop". Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the
    // whole path.
    if (!document.contains("name")) top.Name = path.substr(path.rfind('/') + 1);
    return top;
}

TemplateNode TemplateParser::Parse(const Json& json, int depth) {
    TemplateNode node;
    // The copied fields keep their depths, which count from the nested template's own top, so they
    // still refer to nodes within it.
    if (json.contains("template")) node = _library.Read(FieldValue(json["template"]).Text()).second;
    // Read ahead of the other keys because a scatter builds its ids from the node's name, wherever
    // the name stands among the keys.
    if (json.contains("name")) node.Name = FieldValue(json["name"]).Text();
    Apply(json, node, depth);
    return node;
}

TemplateNode TemplateParser::ParseChild(const Json& json, int depth, std::string_view defaultName) {
    // A name that is not text must not be used as the label for errors; `Parse` reads it again
    // under the default label.
    const bool isNamed = json.contains("name") && json["name"].is_string();
    TemplateNode child;
    Detail::ReadWithin(isNamed ? FieldValue(json["name"]).Text() : defaultName, [&] { child = Parse(json, depth); });
    if (child.Name.empty()) child.Name = defaultName;
    return child;
}

void TemplateParser::Apply(const Json& json, TemplateNode& node, int depth) {
    if (!json.is_object()) FieldValue(json).Expected("a node");
    // Keys take effect in the order of iteration, which matters for overrides: they find only
    // nodes that are already there.
    for (auto member = json.begin(); member != json.end(); ++member) {
        Detail::ReadWithin(member.key(), [&] { ApplyKey(member.key(), FieldValue(member.value()), node, depth); });
    }
}

void TemplateParser::ApplyKey(std::string_view key, const FieldValue& value, TemplateNode& node, int depth) {
    // `Parse` has dealt with it; without this line it would be looked up as a component class.
    if (key == "template") return;
    if (key == "name") return ReadField(value, node.Name);
    if (key == "tag") return ReadField(value, node.Tag);
    if (key == "layer") return ReadField(value, node.Layer);
    if (key == "active") return ReadField(value, node.Active);
    if (key == "position") return ReadField(value, node.Position);
    if (key == "rotation") return ReadField(value, node.Rotation);
    if (key == "scale") return ReadField(value, node.Scale);
    // Unlike a nested template, the other document is applied as if it were written here, so its
    // fields get this file's depth.
    if (key == "like") return Apply(_library.Document(value.Text()), node, depth);
    if (key == "overrides") return ApplyOverrides(value, node, depth);
    if (key == "scatter") return ApplyScatter(value, node, depth);
    if (key == "attachTo") {
        node.AttachTo = {key, &value.Raw(), depth};
    } else if (key == "children") {
        for (const FieldValue& child : value.Items()) {
            // An unnamed child is called after its index, counting children that are already
            // there: after two from a nested template, the next is "2".
            node.Children.push_back(ParseChild(child.Raw(), depth + 1, std::to_string(node.Children.size())));
        }
    } else {
        ApplyComponent(key, value, node, depth);
    }
}

void TemplateParser::ApplyOverrides(const FieldValue& overrides, TemplateNode& node, int depth) {
    const auto appendChildren = [](TemplateNode& parent, std::vector<TemplateNode*>& children) {
        for (TemplateNode& child : parent.Children) children.push_back(&child);
    };
    for (const auto& [path, changes] : overrides.Members()) {
        Detail::ReadWithin(path, [&] {
            TemplateNode* target = FollowPath(&node, path, &TemplateNode::Name, appendChildren);
            if (!target) throw ContentError("there is no such node");
            if (changes.Raw().contains("template")) throw ContentError("an override cannot change a node's template");
            // A path names the nearest match, which may lie several levels down, so the levels are
            // measured in the tree. From a node at depth 1, a target two levels below gets depth
            // 3, which leads back to the top of this file.
            Apply(changes.Raw(), *target, depth + DepthOf(*target, node));
        });
    }
}

void TemplateParser::ApplyScatter(const FieldValue& value, TemplateNode& node, int depth) {
    const auto scatter = value.As<Scatter>();
    int number = 0;
    for (const Scatter::Placement& placement : scatter.Place()) {
        const std::string id = fmt::format("{}-{}", node.Name, ++number);
        // Each instance needs its own copy for its own id, such as "Trees-1", and the library must
        // keep that copy because the parsed fields point into it.
        Json json = *scatter.Choices[placement.Choice].Node;
        FillIn(json, id);
        TemplateNode instance = ParseChild(_library.Keep(std::move(json)), depth + 1, id);
        // Replaces even a name that the written node gives itself, so the instances have distinct
        // names.
        instance.Name = id;
        // The written pose acts as an offset: a height of 1 placed at (3, 0, 5) gives (3, 1, 5).
        // The yaw is multiplied from the left, so it turns the already rotated node about the
        // parent's up axis.
        instance.Position += placement.Position;
        instance.Rotation = Quaternion::AngleAxis(placement.Yaw, Vector3::Up) * instance.Rotation;
        instance.Scale *= placement.Scale;
        node.Children.push_back(std::move(instance));
    }
}

void TemplateParser::ApplyComponent(std::string_view key, const FieldValue& fields, TemplateNode& node, int depth) {
    // For "Light#2" the class is "Light". Without a "#", `find` gives `npos` and the whole key is
    // taken. The full key still tells the components of a node apart.
    const auto make = App().Instance<ComponentRegistry>().Find(key.substr(0, key.find('#')));
    if (!make) throw ContentError("there is no such component class or node key");
    if (fields.IsNull()) {
        // Null takes away a component that came from a nested template or an earlier key; if there
        // is none, nothing happens.
        std::erase_if(node.Components, [&](const TemplateComponent& component) { return component.Key == key; });
        return;
    }
    if (!fields.IsObject()) fields.Expected("the component's fields");

    // An existing component is changed, not replaced, so fields that are not mentioned here keep
    // their earlier values and depths.
    TemplateComponent& component = FindOrAdd(node.Components, &TemplateComponent::Key, key);
    component.Make = make;
    for (auto field = fields.Raw().begin(); field != fields.Raw().end(); ++field) {
        if (field.key() == "enabled") {
            // Read at once and not stored as a field, so the class's `Describe` is never given it.
            ReadField(FieldValue(field.value()), component.Enabled);
        } else {
            // Replaces value and depth together, since a value must be resolved from the top of
            // the file that wrote it. The name is a view into the kept document.
            FindOrAdd(component.Fields, &TemplateField::Name, field.key()) = {field.key(), &field.value(), depth};
        }
    }
}

}  // namespace Engine
