/*
 * Turns the JSON values of content files into typed fields, including paths that name objects and
 * components in the scene. A FieldValue only points at its JSON, so the document must outlive it
 * and the values taken from it, while the scope that gives paths their meaning is copied along.
 * The ReadField overloads call Expected on a misfit, and composite ones read their parts through
 * As, which leads back to a ReadField. Detail::ReadWithin puts the name of a member or item before
 * the message as a failure travels outwards.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/scene/Application.h"
#include "engine/scene/Palette.h"
#include "engine/scene/templates/FieldReader.h"
#include "engine/scene/templates/NodePath.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace Engine {
namespace {

// Caps how much of the offending JSON an error quotes, so that a large object does not swamp the
// message.
constexpr std::size_t LongestQuote = 60;

/// An array of exactly that many numbers.
template <std::size_t Count>
std::array<float, Count> Numbers(const FieldValue& value) {
    // The count must match exactly: [1, 2, 3] is refused where two numbers are wanted.
    if (!value.IsArray() || value.Raw().size() != Count) value.Expected(fmt::format("{} numbers", Count));
    std::array<float, Count> numbers;
    for (std::size_t i = 0; i < Count; ++i) numbers[i] = FieldValue(value.Raw()[i]).As<float>();
    return numbers;
}

/// The same, or one number for all of them.
template <std::size_t Count>
std::array<float, Count> NumbersOrOne(const FieldValue& value) {
    if (!value.IsNumber()) return Numbers<Count>(value);
    std::array<float, Count> numbers;
    numbers.fill(value.As<float>());
    return numbers;
}

SceneObject* Descend(SceneObject* from, std::string_view path) {
    return FollowPath(from, path, &SceneObject::Name, [](SceneObject& object, std::vector<SceneObject*>& children) {
        for (int i = 0; i < object.ChildCount(); ++i) children.push_back(&object.Child(i));
    });
}

// "/Door" starts at the top node, "../Door" at the parent, and "." is the carrying object itself.
// A plain "Door" is sought from the carrying object first, and from the top node only if that
// fails.
SceneObject& Locate(const FieldScope& scope, const std::string_view written) {
    if (!scope.Object) throw ContentError("only a template can refer to an object");
    std::string_view path = written;
    SceneObject* found = scope.Object;
    if (path.starts_with('/')) {
        found = Descend(scope.Top, path.substr(1));
    } else if (path.starts_with("..")) {
        // Each round climbs one parent and drops "../", or just ".." at the end of the path:
        // "../../Door" climbs twice and leaves "Door". Running out of parents makes the result
        // null and ends the loop.
        for (; found && path.starts_with(".."); path.remove_prefix(std::min<std::size_t>(3, path.size()))) {
            found = found->Parent().Get();
        }
        found = Descend(found, path);
    } else if (path != ".") {
        found = Descend(scope.Object, path);
        if (!found) found = Descend(scope.Top, path);
    }
    // An empty path is refused whatever the descent gave, so the second match on the carrying
    // object is written ".#2", not "#2".
    if (!found || written.empty()) throw ContentError(fmt::format("there is no node \"{}\"", written));
    return *found;
}

}  // namespace

bool FieldValue::IsNull() const {
    return _json->is_null();
}

bool FieldValue::IsNumber() const {
    return _json->is_number();
}

bool FieldValue::IsText() const {
    return _json->is_string();
}

bool FieldValue::IsArray() const {
    return _json->is_array();
}

bool FieldValue::IsObject() const {
    return _json->is_object();
}

double FieldValue::Number() const {
    if (!IsNumber()) Expected("a number");
    return _json->get<double>();
}

const std::string& FieldValue::Text() const {
    if (!IsText()) Expected("a text");
    return _json->get_ref<const std::string&>();
}

std::vector<FieldValue> FieldValue::Items() const {
    if (!IsArray()) Expected("a list");
    std::vector<FieldValue> items;
    for (const Json& item : *_json) items.emplace_back(item, _scope);
    return items;
}

std::vector<std::pair<std::string, FieldValue>> FieldValue::Members() const {
    if (!IsObject()) Expected("an object");
    std::vector<std::pair<std::string, FieldValue>> members;
    for (const auto& [name, member] : _json->items()) members.emplace_back(name, FieldValue(member, _scope));
    return members;
}

// The reader holds all members before describe asks for them by name. Keys that nobody asked for
// can only be told once describe has returned, so the rejection comes last.
void FieldValue::ReadObject(const std::function<void(Fields&)>& describe) const {
    if (!IsObject()) Expected("an object");
    FieldReader reader;
    for (auto member = _json->begin(); member != _json->end(); ++member) {
        reader.Give(member.key(), FieldValue(member.value(), _scope));
    }
    describe(reader);
    reader.RejectUnknown();
}

SceneObject& FieldValue::FindObject() const {
    return Locate(_scope, Text());
}

Component& FieldValue::FindComponent(std::string_view typeName, bool (*matches)(Component&)) const {
    const std::string_view path = Text();
    const auto hash = path.find('#');
    int remaining = 1;
    if (hash != std::string_view::npos) std::from_chars(path.begin() + hash + 1, path.end(), remaining);
    for (const auto& component : Locate(_scope, path.substr(0, hash)).Components()) {
        // The count falls only on a match. With "Door#2" it starts at 2, the first match lowers it
        // to 1 and the second to 0, which is returned; without "#" it starts at 1.
        if (matches(*component) && --remaining == 0) return *component;
    }
    throw ContentError(fmt::format("the node \"{}\" has no {}", path, typeName));
}

void FieldValue::Expected(std::string_view what) const {
    throw ContentError(fmt::format("expected {}, found {:.{}}", what, _json->dump(), LongestQuote));
}

void ReadField(const FieldValue& value, bool& out) {
    if (!value.Raw().is_boolean()) value.Expected("true or false");
    out = value.Raw().get<bool>();
}

void ReadField(const FieldValue& value, int& out) {
    out = TruncateToInt(value.Number());
    // 2.5 truncates to 2, which differs from the written number and is refused, while 3.0 passes
    // as 3.
    if (out != value.Number()) value.Expected("a whole number");
}

void ReadField(const FieldValue& value, float& out) {
    // Tested while still a double, because converting a value beyond the range of float, such as
    // 1e39, is undefined.
    if (std::abs(value.Number()) > std::numeric_limits<float>::max()) value.Expected("a smaller number");
    out = static_cast<float>(value.Number());
}

void ReadField(const FieldValue& value, double& out) {
    out = value.Number();
}

void ReadField(const FieldValue& value, std::string& out) {
    out = value.Text();
}

void ReadField(const FieldValue& value, Vector2& out) {
    const auto [x, y] = NumbersOrOne<2>(value);
    out = {x, y};
}

void ReadField(const FieldValue& value, Vector3& out) {
    const auto [x, y, z] = NumbersOrOne<3>(value);
    out = {x, y, z};
}

void ReadField(const FieldValue& value, Quaternion& out) {
    // The single number is handled here because Vector3 would spread it over all axes: 90 has to
    // become (0, 90, 0), not (90, 90, 90).
    out = Quaternion::Euler(value.IsNumber() ? Vector3::Up * value.As<float>() : value.As<Vector3>());
}

void ReadField(const FieldValue& value, Color& out) {
    if (value.IsText()) {
        const auto color = Palette::Parse(value.Text());
        if (!color) value.Expected("a palette name or \"#rrggbb\"");
        out = *color;
    } else if (const auto items = value.Items(); items.size() == 2) {
        // The first item is read as a colour in its own right, so both ["#ff0000", 0.5] and [[1,
        // 0, 0], 0.5] work.
        out = items[0].As<Color>().WithAlpha(items[1].As<float>());
    } else if (items.size() == 3) {
        const auto [r, g, b] = Numbers<3>(value);
        out = {r, g, b, 1};
    } else {
        // Lists of any other length end here too, and are refused for not having four numbers.
        const auto [r, g, b, a] = Numbers<4>(value);
        out = {r, g, b, a};
    }
}

void ReadField(const FieldValue& value, Rect& out) {
    const auto [x, y, width, height] = Numbers<4>(value);
    out = {x, y, width, height};
}

void ReadField(const FieldValue& value, Layer& out) {
    out = Layer::Named(value.Text());
}

void ReadField(const FieldValue& value, LayerMask& out) {
    out = {};
    for (const FieldValue& item : value.Items()) out = out.With(item.As<Layer>());
}

void ReadField(const FieldValue& value, Template& out) {
    TemplateLibrary* library = value.Scope().Library;
    // Null gives an empty template. The application is asked for its library only when the scope
    // brings none.
    out = value.IsNull() ? Template() : (library ? *library : App().Instance<TemplateLibrary>()).Load(value.Text());
}

void ReadField(const FieldValue& value, Ref<SceneObject>& out) {
    out = value.IsNull() ? nullptr : &value.FindObject();
}

int Detail::ReadEnum(const EnumTable& table, const std::string& name) {
    const auto value = table.TryParse(name, Spelling::Snake);
    // A name that parses must also give a value that the table lists.
    if (!value || !table.Find(*value)) throw ContentError(fmt::format("\"{}\" is not a {}", name, table.Name()));
    return *value;
}

// Calls nest, so names build up from the outside in: a bad third number in a map's list "door"
// reads "door: 2: expected a number, found ...". Whichever Error comes in, a ContentError goes
// out.
void Detail::ReadWithin(std::string_view name, const std::function<void()>& read) {
    try {
        read();
    } catch (const Error& error) {
        throw ContentError(fmt::format("{}: {}", name, error.what()));
    }
}

}  // namespace Engine
