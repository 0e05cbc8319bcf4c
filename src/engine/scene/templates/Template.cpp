/*
 * Turns a parsed template into live scene objects. One walk over the nodes creates objects and
 * components and lists them in pre-order; later passes over that list set fields and attach
 * objects, turning raw JSON into values only then. The methods of `Template` wrap this: they get
 * the instance inactive, place it if asked and apply the top node's active state last.
 */
#include "engine/scene/templates/Template.h"

#include <fmt/format.h>

#include "engine/scene/Application.h"
#include "engine/scene/templates/FieldReader.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace Engine {
namespace {

/// Makes all the objects and components first and sets the fields afterwards, so that a field can refer to any node.
class Instantiation {
public:
    Instantiation(TemplateLibrary& library, const std::string& path) : _library(library), _path(path) {}

    Ref<SceneObject> Run(const TemplateNode& top, const Ref<SceneObject>& parent) {
        // The top object starts inactive whatever its node says, so nothing in the instance wakes
        // before its fields are set.
        const Ref<SceneObject> instance = SceneObject::Create(top.Name, parent, false);
        try {
            Build(top, *instance, NoParent);
            // The order matters: components that build children get their fields first, then
            // objects are attached, and the remaining fields are read last, when the tree has its
            // final shape.
            ForEachNode([this](int node) { ReadComponents(node, true); });
            ForEachNode([this](int node) { Attach(node); });
            ForEachNode([this](int node) { ReadComponents(node, false); });
        } catch (...) {
            // Removes the half-built instance at once, whatever was thrown, before the error goes
            // on to the caller.
            instance->DestroyImmediate();
            throw;
        }
        return instance;
    }

private:
    static constexpr int NoParent = -1;

    struct Built {
        const TemplateNode* Node;
        SceneObject* Object;
        int Parent;
    };

    void Build(const TemplateNode& node, SceneObject& object, int parent) {
        object.SetTag(node.Tag);
        object.SetLayer(node.Layer);
        object.SetLocalPose(node.Position, node.Rotation, node.Scale);
        for (const TemplateComponent& entry : node.Components) {
            auto component = entry.Make();
            component->SetEnabled(entry.Enabled);
            object.AddComponent(std::move(component));
        }
        // Taken before the children are added, so that they can name this entry as their parent.
        // An index stays valid when the list grows, which a pointer into it would not.
        const int index = static_cast<int>(_built.size());
        _built.push_back({&node, &object, parent});
        for (const TemplateNode& child : node.Children) {
            Build(child, *SceneObject::Create(child.Name, object, child.Active), index);
        }
    }

    template <class Step>
    void ForEachNode(Step step) {
        // Declared outside the `try` so that the handler knows which node failed. The message then
        // reads like "templates/Shop.json: Shop/Panel: ...".
        int node = 0;
        try {
            for (; node < std::ssize(_built); ++node) step(node);
        } catch (const Error& error) {
            throw ContentError(fmt::format("{}: {}: {}", TemplateLibrary::FileOf(_path), PathOf(node), error.what()));
        }
    }

    void ReadComponents(int node, bool thoseThatBuild) {
        const auto& entries = _built[node].Node->Components;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Relies on `Build` having added the components in the order of the node's entries, so
            // that the same index fits both lists.
            Component& component = *_built[node].Object->Components()[i];
            if (component.BuildsChildren() != thoseThatBuild) continue;
            FieldReader reader;
            for (const TemplateField& field : entries[i].Fields) reader.Give(field.Name, ValueOf(field, node));
            Detail::ReadWithin(entries[i].Key, [&] {
                component.Describe(reader);
                // Must follow `Describe`, which marks the fields it asks for; before it, every
                // given field would count as unknown.
                reader.RejectUnknown();
            });
        }
    }

    void Attach(int node) {
        const TemplateField& target = _built[node].Node->AttachTo;
        // Only the scene object moves. The recorded parent stays as the template has it, so later
        // values and error paths still follow the written tree.
        if (target.Value) _built[node].Object->SetParent(ValueOf(target, node).FindObject(), Keep::LocalPose);
    }

    // Gives the value both its own object and the top object of the file that wrote it. With depth
    // 2 on the node "Shop/Panel/Title", two steps up from "Title" reach "Shop".
    FieldValue ValueOf(const TemplateField& field, int node) const {
        int top = node;
        for (int level = 0; level < field.Depth; ++level) top = _built[top].Parent;
        return FieldValue(*field.Value, {_built[node].Object, _built[top].Object, &_library});
    }

    std::string PathOf(int node) const {
        const Built& built = _built[node];
        return built.Parent == NoParent ? built.Node->Name : PathOf(built.Parent) + "/" + built.Node->Name;
    }

    TemplateLibrary& _library;
    const std::string& _path;
    /// In pre-order.
    std::vector<Built> _built;
};

}  // namespace

Template Template::Load(std::string_view path) {
    return App().Instance<TemplateLibrary>().Load(path);
}

bool Template::Exists(std::string_view path) {
    return App().Instance<TemplateLibrary>().Exists(path);
}

const std::string& Template::Path() const {
    if (!_path) ThrowAbsent("Template");
    return *_path;
}

Ref<SceneObject> Template::Instantiate(const Ref<SceneObject>& parent) const {
    const Ref<SceneObject> instance = InstantiateInactive(parent);
    instance->SetActive(_top->Active);
    return instance;
}

Ref<SceneObject> Template::Instantiate(const Ref<SceneObject>& parent, Vector3 position, Quaternion rotation) const {
    const Ref<SceneObject> instance = InstantiateInactive(parent);
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    instance->SetActive(_top->Active);
    return instance;
}

Ref<SceneObject> Template::InstantiateInactive(const Ref<SceneObject>& parent) const {
    // Comes first because it throws for an empty template, whose library and top node are null and
    // are dereferenced below.
    const std::string& path = Path();
    return Instantiation(*_library, path).Run(*_top, parent);
}

void Template::Reject(SceneObject& instance, std::string_view missingClass) const {
    // The caller gets an exception instead of the instance, so nobody else would remove it from
    // the scene.
    instance.DestroyImmediate();
    throw ContentError(fmt::format("{}: the top node has no {}", TemplateLibrary::FileOf(*_path), missingClass));
}

}  // namespace Engine
