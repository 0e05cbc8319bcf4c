#include "engine/scene/bundles/BundleCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

bool IsRegular(const Files::Entry& entry) {
    return entry.Is == Files::Entry::Kind::File;
}

/// A copy that cannot be marked is only trimmed sooner.
void NoteUse(const Files::OwnPath& file) {
    try {
        Files::MarkUsed(file);
    } catch (const Base::Error&) {
    }
}

}  // namespace

BundleCache::BundleCache(Files::OwnPath path) : _path(std::move(path)) {
    RemoveLeftovers();
}

std::vector<Hash128> BundleCache::Versions(std::string_view name) const {
    std::vector<Hash128> versions;
    try {
        for (const Files::Entry& file : Files::List(FolderOf(name))) {
            if (!IsRegular(file)) continue;
            if (const auto version = Hash128::TryParse(file.Name)) versions.push_back(*version);
        }
    } catch (const Base::Error&) {
        // A link on the way holds nothing of the cache's own.
    }
    std::ranges::sort(versions);
    return versions;
}

std::optional<std::string> BundleCache::Read(std::string_view name, const Hash128& version) {
    const std::lock_guard lock(_mutex);
    const Files::OwnPath file = FolderOf(name) / version.ToString();
    try {
        std::string bytes = Files::ReadOwn(file, MaxFileSize);
        NoteUse(file);
        return bytes;
    } catch (const Base::FormatError&) {
        // A link, of another kind or too large: each is taken away, never what it leads to, and downloaded again. A
        // link on the way to it is left, and so is all behind it.
        try {
            Files::RemoveAll(file);
        } catch (const Base::Error&) {
        }
        return std::nullopt;
    } catch (const Base::Error&) {
        return std::nullopt;
    }
}

void BundleCache::Store(std::string_view name, const Hash128& version, std::string_view bytes) {
    if (std::ssize(bytes) > std::min<std::int64_t>(_maxSize, MaxFileSize)) return;
    const std::lock_guard lock(_mutex);
    const Files::OwnPath file = FolderOf(name) / version.ToString();
    const Files::OwnPath unfinished = file.WithSuffix(".tmp");
    try {
        Files::WriteFresh(unfinished, bytes);
        Files::Rename(unfinished, file);
        NoteUse(file);
        TrimToSize();
    } catch (const std::runtime_error&) {
        try {
            Files::Remove(unfinished);
        } catch (const std::runtime_error&) {
        }
    }
}

void BundleCache::Remove(std::string_view name, const Hash128& version) {
    const std::lock_guard lock(_mutex);
    try {
        Files::RemoveAll(FolderOf(name) / version.ToString());
    } catch (const Base::Error&) {
    }
}

void BundleCache::Clear() {
    const std::lock_guard lock(_mutex);
    Files::RemoveAll(_path);
}

Files::OwnPath BundleCache::FolderOf(std::string_view name) const {
    // Names come from URLs, so anything that could lead out of the directory is escaped.
    std::string folder;
    for (const char c : name) {
        const bool isPlain = Base::IsAsciiLower(c) || Base::IsAsciiUpper(c) || Base::IsAsciiDigit(c) || c == '-';
        folder += isPlain ? std::string(1, c) : fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
    return _path / folder;
}

namespace {

/// Each file and folder in the folder and in those below it, links not followed: a folder is entered only from the
/// one above it.
void Walk(const Files::OwnPath& folder, const std::function<void(const Files::OwnPath&, const Files::Entry&)>& visit) {
    for (const Files::Entry& entry : Files::List(folder)) {
        visit(folder / entry.Name, entry);
        if (entry.Is == Files::Entry::Kind::Folder) Walk(folder / entry.Name, visit);
    }
}

}  // namespace

// What a download that was cut short left, whatever it is: `Store` writes under these names and nothing reads them.
void BundleCache::RemoveLeftovers() const {
    std::vector<Files::OwnPath> leftovers;
    try {
        Walk(_path, [&](const Files::OwnPath& path, const Files::Entry& entry) {
            if (std::filesystem::path(entry.Name).extension() == ".tmp") leftovers.push_back(path);
        });
        for (const Files::OwnPath& leftover : leftovers) Files::RemoveAll(leftover);
    } catch (const Base::Error&) {
        // Left for the next start.
    }
}

void BundleCache::TrimToSize() const {
    struct Kept {
        std::filesystem::file_time_type Used;
        std::int64_t Size;
        Files::OwnPath File;
    };
    std::vector<Kept> filesByUse;
    std::int64_t size = 0;
    Walk(_path, [&](const Files::OwnPath& path, const Files::Entry& entry) {
        if (!IsRegular(entry)) return;
        filesByUse.push_back({entry.Modified, static_cast<std::int64_t>(entry.Size), path});
        size += static_cast<std::int64_t>(entry.Size);
    });
    std::ranges::sort(filesByUse, {}, &Kept::Used);
    for (auto oldest = filesByUse.begin(); oldest != filesByUse.end() && size > _maxSize; ++oldest) {
        size -= oldest->Size;
        Files::Remove(oldest->File);
    }
}

}  // namespace Engine
