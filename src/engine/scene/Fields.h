#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Enum.h"
#include "base/Json.h"
#include "base/Math.h"
#include "base/Service.h"
#include "engine/scene/Component.h"
#include "engine/scene/templates/Template.h"

namespace Engine {

/// Where a value was written, which decides what its paths mean.
struct FieldScope {
    /// The object that carries the component.
    SceneObject* Object = nullptr;
    /// The object of the top node of the file that holds the value.
    SceneObject* Top = nullptr;
    TemplateLibrary* Library = nullptr;
};

/// One value of a content file. Whatever does not fit throws a `ContentError`, to which the callers add where it was.
class FieldValue {
public:
    explicit FieldValue(const Json& json, FieldScope scope = {}) : _json(&json), _scope(scope) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    double Number() const;
    const std::string& Text() const;
    std::vector<FieldValue> Items() const;
    std::vector<std::pair<std::string, FieldValue>> Members() const;
    const Json& Raw() const { return *_json; }
    const FieldScope& Scope() const { return _scope; }

    /// Reads it as any type that has a `ReadField`.
    template <class T>
    T As() const;

    /// Reads an object by the fields that `describe` lists; any other key is an error.
    void ReadObject(const std::function<void(Fields&)>& describe) const;

    /// The object that the path names.
    SceneObject& FindObject() const;

    /// The first component on that object that `matches`, or the n-th when the path ends in "#n".
    Component& FindComponent(std::string_view typeName, bool (*matches)(Component&)) const;

    /// Throws "expected <what>, found <the value>".
    [[noreturn]] void Expected(std::string_view what) const;

private:
    const Json* _json;
    FieldScope _scope;
};

// A type can be a field when a `ReadField` for it is declared in its own namespace, or when it has a `Describe`.
void ReadField(const FieldValue& value, bool& out);
void ReadField(const FieldValue& value, int& out);
void ReadField(const FieldValue& value, float& out);
void ReadField(const FieldValue& value, double& out);
void ReadField(const FieldValue& value, std::string& out);
/// [x, y], or one number for both.
void ReadField(const FieldValue& value, Vector2& out);
/// [x, y, z], or one number for all.
void ReadField(const FieldValue& value, Vector3& out);
/// Euler angles, or one number for a turn about y.
void ReadField(const FieldValue& value, Quaternion& out);
/// A palette name, "#rrggbb", "#rrggbbaa", [r, g, b], [r, g, b, a] or [colour, alpha].
void ReadField(const FieldValue& value, Color& out);
/// [x, y, width, height].
void ReadField(const FieldValue& value, Rect& out);
void ReadField(const FieldValue& value, Layer& out);
/// A list of layer names.
void ReadField(const FieldValue& value, LayerMask& out);
void ReadField(const FieldValue& value, Template& out);
void ReadField(const FieldValue& value, Ref<SceneObject>& out);

namespace Detail {
int ReadEnum(const EnumTable& table, const std::string& name);
/// Runs the reading of one member or item, adding its name to a failure.
void ReadWithin(std::string_view name, const std::function<void()>& read);
}  // namespace Detail

template <NamedEnum T>
void ReadField(const FieldValue& value, T& out) {
    out = static_cast<T>(Detail::ReadEnum(EnumTableOf(out), value.Text()));
}

/// The path of the object that carries the component.
template <class T>
void ReadField(const FieldValue& value, Ref<T>& out) {
    const auto matches = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    out = value.IsNull() ? nullptr : dynamic_cast<T*>(&value.FindComponent(TypeName<T>(), matches));
}

template <class T>
    requires requires(T& value, Fields& fields) { value.Describe(fields); }
void ReadField(const FieldValue& value, T& out) {
    value.ReadObject([&](Fields& fields) { out.Describe(fields); });
}

template <class T>
void ReadField(const FieldValue& value, std::optional<T>& out) {
    out.reset();
    if (!value.IsNull()) ReadField(value, out.emplace());
}

template <class T>
void ReadField(const FieldValue& value, std::vector<T>& out) {
    out.clear();
    for (const FieldValue& item : value.Items()) {
        Detail::ReadWithin(std::to_string(out.size()), [&] { out.push_back(item.As<T>()); });
    }
}

/// A `std::map` or `OrderedMap` whose keys are texts or enumeration members.
template <class Map, class Key = typename Map::key_type, class Value = typename Map::mapped_type>
void ReadField(const FieldValue& value, Map& out) {
    out = {};
    for (const auto& [name, member] : value.Members()) {
        Detail::ReadWithin(name, [&] {
            if constexpr (NamedEnum<Key>) {
                ReadField(member, out[static_cast<Key>(Detail::ReadEnum(EnumTableOf(Key{}), name))]);
            } else {
                ReadField(member, out[name]);
            }
        });
    }
}

template <class T>
T FieldValue::As() const {
    T value{};
    ReadField(*this, value);
    return value;
}

/// References must be set unless they are declared optional. Specialise it for a handle to an asset.
template <class T>
inline constexpr bool IsReference = false;
template <class T>
inline constexpr bool IsReference<Ref<T>> = true;
template <>
inline constexpr bool IsReference<Template> = true;

/// What `Describe` lists its members to. The template reader is one kind and the injector another.
class Fields {
public:
    /// A value keeps its initial value when it is not given; a reference must be given.
    template <class T>
    void operator()(std::string_view name, T& member) {
        Visit(name, IsReference<T>, &member, Read<T>);
    }

    template <class T>
    void Optional(std::string_view name, T& member) {
        Visit(name, false, &member, Read<T>);
    }

    template <class T>
    void Required(std::string_view name, T& member) {
        Visit(name, true, &member, Read<T>);
    }

    /// A service that the container fills in when the component wakes.
    template <class T>
    void Inject(std::string_view name, Service<T>& member) {
        if (void* service = Resolve(name, TypeIdOf<T>(), TypeName<T>())) member = *static_cast<T*>(service);
    }

    /// True when a template is being read. Steps in `Describe` that use the values run only then.
    virtual bool IsReading() const { return false; }

protected:
    using Reader = void (*)(const FieldValue& value, void* member);

    ~Fields() = default;

    virtual void Visit(std::string_view /*name*/, bool /*required*/, void* /*member*/, Reader) {}
    virtual void* Resolve(std::string_view /*name*/, TypeId, std::string_view /*typeName*/) { return nullptr; }

private:
    template <class T>
    static void Read(const FieldValue& value, void* member) {
        ReadField(value, *static_cast<T*>(member));
    }
};

}  // namespace Engine
