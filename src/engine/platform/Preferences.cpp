#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Runtime.h"
#include "engine/platform/IFileSystem.h"

namespace Engine {
namespace {

using Base::Json;
using Path = std::filesystem::path;

constexpr std::string_view NewestName = "prefs.json";
constexpr std::string_view PreviousName = "prefs.previous.json";

template <class T>
T ValueOr(const Json& values, const std::string& key, bool (Json::*isOfKind)() const, T fallback) {
    const auto found = values.find(key);
    return found != values.end() && ((*found).*isOfKind)() ? found->get<T>() : fallback;
}

}  // namespace

Preferences::Preferences(IFileSystem& files, Path folder)
    : _files(files), _folder(std::move(folder)), _values(std::make_unique<Json>(Json::object())) {
    _newestIsGood = TryLoad(_folder / NewestName);
    if (!_newestIsGood) TryLoad(_folder / PreviousName);
}

Preferences::~Preferences() = default;

bool Preferences::HasKey(const std::string& key) const {
    return _values->contains(key);
}

std::int64_t Preferences::GetInt(const std::string& key, std::int64_t fallback) const {
    return ValueOr(*_values, key, &Json::is_number_integer, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return ValueOr(*_values, key, &Json::is_number_float, fallback);
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    return ValueOr(*_values, key, &Json::is_string, std::move(fallback));
}

void Preferences::SetInt(const std::string& key, std::int64_t value) {
    (*_values)[key] = value;
}

void Preferences::SetFloat(const std::string& key, float value) {
    (*_values)[key] = value;
}

void Preferences::SetString(const std::string& key, std::string value) {
    (*_values)[key] = std::move(value);
}

void Preferences::DeleteKey(const std::string& key) {
    _values->erase(key);
}

void Preferences::DeleteAll() {
    _values->clear();
}

void Preferences::Flush() {
    std::string text = _values->dump(-1, ' ', false, Json::error_handler_t::replace);
    if (_newestIsGood && text == _goodText) return;

    SetAsideUnreadable();
    if (_newestIsGood) Replace(_folder / PreviousName, *_goodText);
    _newestIsGood = false;
    Replace(_folder / NewestName, text);
    _files.Sync(_folder);
    _goodText = std::move(text);
    _newestIsGood = true;
}

bool Preferences::TryLoad(const Path& file) {
    try {
        if (!_files.Exists(file)) return false;
        std::string text = _files.Read(file);
        Json values = Base::ParseJson(text);
        if (!values.is_object()) throw Base::FormatError("not a JSON object");
        *_values = std::move(values);
        _goodText = std::move(text);
        return true;
    } catch (const Base::Error& error) {
        Base::Console::Warning(fmt::format("{} is unreadable and will be set aside: {}", file.string(), error.what()));
        _unreadable.push_back(file);
        return false;
    }
}

void Preferences::SetAsideUnreadable() {
    for (; !_unreadable.empty(); _unreadable.pop_back()) {
        const Path& file = _unreadable.back();
        const auto aside = [&](int number) { return fmt::format("{}.unreadable-{}", file.string(), number); };
        int number = 1;
        while (_files.Exists(aside(number))) ++number;
        if (_files.Exists(file)) _files.Rename(file, aside(number));
    }
}

void Preferences::Replace(const Path& file, std::string_view text) {
    const Path temporary = file.string() + ".tmp";
    _files.Write(temporary, text);
    _files.Sync(temporary);
    _files.Rename(temporary, file);
}

}  // namespace Engine
