#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Runtime.h"
#include "base/Version.h"
#include "engine/platform/IFileSystem.h"

namespace Engine {
namespace {

using Base::Json;
using Path = std::filesystem::path;

template <class T>
T ValueOr(const Json& values, const std::string& key, bool (Json::*isOfKind)() const, T fallback) {
    const auto found = values.find(key);
    return found != values.end() && ((*found).*isOfKind)() ? found->get<T>() : fallback;
}

Path TemporaryOf(const Path& file) {
    return file.string() + ".tmp";
}

/// The file's values, or a `Base::FormatError` or whatever the check throws.
Json ValuesOf(const std::string& text, const Preferences::Check& check) {
    Json values = Base::ParseJson(text);
    if (!values.is_object()) throw Base::FormatError("not a JSON object");
    if (check) check(values);
    return values;
}

}  // namespace

Preferences::Preferences(IFileSystem& files, Path folder, Check check, std::string version)
    : _files(files),
      _folder(std::move(folder)),
      _check(std::move(check)),
      _values(std::make_unique<Json>(Json::object())) {
    Json values = Json::object();
    std::optional<std::string> text = TryLoad(_folder / NewestName, &values);
    _newestIsGood = text.has_value();
    if (!text) {
        const bool isNewestUnreadable = !_unreadable.empty();
        text = TryLoad(_folder / PreviousName, &values);
        _hasLookedAtPrevious = true;
        _hasFallenBack = isNewestUnreadable && text.has_value();
    }
    _hasLostEverything = !text && !_unreadable.empty();
    FindLeftovers();
    *_values = std::move(values);
    _goodText = std::move(text);
    _isGoodTextWhole = _goodText.has_value();
    if (!version.empty()) KeepIfNewer(version);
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

std::string Preferences::GetJson(const std::string& key) const {
    const auto found = _values->find(key);
    return found == _values->end() ? std::string() : found->dump(-1, ' ', false, Json::error_handler_t::replace);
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

void Preferences::MoveKey(const std::string& from, const std::string& to) {
    const auto found = _values->find(from);
    if (found == _values->end() || from == to) return;
    Json value = std::move(*found);
    _values->erase(from);
    (*_values)[to] = std::move(value);
}

// The previous file is replaced only by one that has itself read whole, and never while it is unreadable: that one
// is set aside first.
void Preferences::Flush() {
    std::string text = _values->dump(-1, ' ', false, Json::error_handler_t::replace);
    if (_newestIsGood && text == _goodText) return;
    if (text.size() > MostFileBytes) {
        throw Base::IoError(fmt::format("cannot write {}: the save would be larger than {} bytes",
                                        (_folder / NewestName).string(), MostFileBytes));
    }

    KeepPendingCopy();
    RemoveLeftovers();
    if (_newestIsGood) LookAtPrevious();
    SetAsideUnreadable();
    if (_newestIsGood && (_isGoodTextWhole || ReadsWhole(*_goodText))) Replace(_folder / PreviousName, *_goodText);
    _newestIsGood = false;
    Replace(_folder / NewestName, text);
    _files.Sync(_folder);
    _goodText = std::move(text);
    _isGoodTextWhole = false;
    _newestIsGood = true;
}

std::optional<Path> Preferences::KeepCopy(std::string_view reason) {
    if (!_goodText) return std::nullopt;
    const Path copy = FreeName(_folder / NewestName, reason);
    _files.Write(copy, *_goodText);
    _files.Sync(copy);
    _files.Sync(_folder);
    return copy;
}

// Only what is wrong with the file itself makes it unreadable. A file that cannot be reached is no damage: its
// `IoError` goes on, and stops the start before anything is changed.
std::optional<std::string> Preferences::TryLoad(const Path& file, Json* values) {
    try {
        if (!_files.Exists(file)) return std::nullopt;
        std::string text = _files.Read(file, MostFileBytes);
        Json read = ValuesOf(text, _check);
        if (values) *values = std::move(read);
        return text;
    } catch (const Base::IoError&) {
        throw;
    } catch (const std::exception& error) {
        Base::Console::Warning(fmt::format("{} is unreadable and will be set aside: {}", file.string(), error.what()));
        _unreadable.push_back(file);
        return std::nullopt;
    }
}

bool Preferences::ReadsWhole(const std::string& text) const {
    try {
        ValuesOf(text, _check);
        return true;
    } catch (const std::exception& error) {
        Base::Console::Error(fmt::format(
            "The save just written does not read again, so it is not kept as the previous one: {}", error.what()));
        return false;
    }
}

void Preferences::LookAtPrevious() {
    if (std::exchange(_hasLookedAtPrevious, true)) return;
    TryLoad(_folder / PreviousName);
}

// What an interrupted flush left behind. A file is only half written; anything else is kept. Both wait for the first
// flush: a start that ends before there has been play leaves the folder as it found it.
void Preferences::FindLeftovers() {
    for (const std::string_view name : {NewestName, PreviousName}) {
        const Path temporary = TemporaryOf(_folder / name);
        switch (_files.KindOf(temporary)) {
            case FileKind::Missing: break;
            case FileKind::Regular: _leftovers.push_back(temporary); break;
            case FileKind::Other: _unreadable.push_back(temporary); break;
        }
    }
}

void Preferences::RemoveLeftovers() {
    for (; !_leftovers.empty(); _leftovers.pop_back()) {
        if (_files.KindOf(_leftovers.back()) == FileKind::Regular) _files.Remove(_leftovers.back());
    }
}

void Preferences::KeepPendingCopy() {
    if (const std::optional<std::string> reason = std::exchange(_pendingCopy, std::nullopt)) KeepCopy(*reason);
}

// The copy is written just before the first flush, which is the first write that could lose what it keeps.
void Preferences::KeepIfNewer(const std::string& version) {
    const std::optional<Base::Version> running = Base::Version::TryParse(version);
    const std::optional<Base::Version> writer = Base::Version::TryParse(GetString(VersionKey));
    if (running && !writer && HasKey(VersionKey)) {
        // A stamp that does not read may hide a newer version, so what this one would leave out is kept.
        const std::string copy = PlanCopy("from-unknown");
        Base::Console::Warning(fmt::format(
            "The save names a version that does not read, {}; it is kept as it was as {}.", GetJson(VersionKey), copy));
    } else if (running && writer && *writer > *running) {
        _newerVersion = writer->ToString();
        const std::string copy = PlanCopy("from-" + _newerVersion);
        Base::Console::Warning(fmt::format(
            "The save was written by version {}, which is newer than this one ({}). What this version does not know "
            "is left out of it from now on; the save as it was is kept as {}.",
            _newerVersion, version, copy));
    }
    SetString(VersionKey, version);
}

std::string Preferences::PlanCopy(std::string reason) {
    if (!_goodText) return "nothing";
    const Path copy = FreeName(_folder / NewestName, reason);
    _pendingCopy = std::move(reason);
    return copy.string();
}

void Preferences::SetAsideUnreadable() {
    for (; !_unreadable.empty(); _unreadable.pop_back()) {
        const Path& file = _unreadable.back();
        if (_files.Exists(file)) _files.Rename(file, FreeName(file, "unreadable"));
    }
}

void Preferences::Replace(const Path& file, std::string_view text) {
    const Path temporary = TemporaryOf(file);
    _files.Write(temporary, text);
    _files.Sync(temporary);
    // A disk may keep less than it was given and say nothing; only a whole text takes the place of the file.
    if (_files.Read(temporary, MostFileBytes) != text) {
        throw Base::IoError(fmt::format("cannot write {}: the disk kept less than was written", file.string()));
    }
    _files.Rename(temporary, file);
}

Path Preferences::FreeName(const Path& file, std::string_view reason) {
    for (int number = 1;; ++number) {
        Path name = fmt::format("{}.{}-{}", file.string(), reason, number);
        if (!_files.Exists(name)) return name;
    }
}

}  // namespace Engine
