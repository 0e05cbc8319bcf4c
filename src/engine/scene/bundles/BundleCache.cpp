#include "engine/scene/bundles/BundleCache.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

/// Links not followed.
bool IsOwnFile(const fs::directory_entry& file) {
    std::error_code unknown;
    return file.symlink_status(unknown).type() == fs::file_type::regular;
}

}  // namespace

BundleCache::BundleCache(fs::path path) : _path(std::move(path)) {
    RemoveLeftovers();
}

std::vector<Hash128> BundleCache::Versions(std::string_view name) const {
    std::vector<Hash128> versions;
    std::error_code error;
    for (fs::directory_iterator file(FolderOf(name), error); file != fs::directory_iterator(); file.increment(error)) {
        if (!IsOwnFile(*file)) continue;
        if (const auto version = Hash128::TryParse(file->path().filename().string())) versions.push_back(*version);
    }
    std::ranges::sort(versions);
    return versions;
}

std::optional<std::string> BundleCache::Read(std::string_view name, const Hash128& version) {
    const std::lock_guard lock(_mutex);
    const fs::path file = FolderOf(name) / version.ToString();
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error))) return std::nullopt;
    try {
        std::string bytes = Files::ReadOwn(file, MaxFileSize);
        MarkUsed(file);
        return bytes;
    } catch (const Base::FormatError&) {
        // A link, of another kind or too large: each is taken away, never what it leads to, and downloaded again.
        fs::remove_all(file, error);
        return std::nullopt;
    } catch (const Base::Error&) {
        return std::nullopt;
    }
}

void BundleCache::Store(std::string_view name, const Hash128& version, std::string_view bytes) {
    if (std::ssize(bytes) > std::min<std::int64_t>(_maxSize, MaxFileSize)) return;
    const std::lock_guard lock(_mutex);
    const fs::path file = FolderOf(name) / version.ToString();
    const fs::path unfinished = fs::path(file) += ".tmp";
    try {
        Files::WriteFresh(unfinished, bytes);
        Files::Rename(unfinished, file);
        MarkUsed(file);
        TrimToSize();
    } catch (const std::runtime_error&) {
        std::error_code ignored;
        fs::remove(unfinished, ignored);
    }
}

void BundleCache::Remove(std::string_view name, const Hash128& version) {
    const std::lock_guard lock(_mutex);
    std::error_code ignored;
    fs::remove_all(FolderOf(name) / version.ToString(), ignored);
}

void BundleCache::Clear() {
    const std::lock_guard lock(_mutex);
    fs::remove_all(_path);
}

fs::path BundleCache::FolderOf(std::string_view name) const {
    // Names come from URLs, so anything that could lead out of the directory is escaped.
    std::string folder;
    for (const char c : name) {
        const bool isPlain = Base::IsAsciiLower(c) || Base::IsAsciiUpper(c) || Base::IsAsciiDigit(c) || c == '-';
        folder += isPlain ? std::string(1, c) : fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
    return _path / folder;
}

void BundleCache::MarkUsed(const fs::path& file) {
    std::error_code ignored;
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
}

// What a download that was cut short left, whatever it is: `Store` writes under these names and nothing reads them.
void BundleCache::RemoveLeftovers() const {
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (fs::recursive_directory_iterator file(_path, error); file != fs::recursive_directory_iterator();
         file.increment(error)) {
        if (file->path().extension() == ".tmp") leftovers.push_back(file->path());
    }
    for (const fs::path& leftover : leftovers) fs::remove_all(leftover, error);
}

void BundleCache::TrimToSize() const {
    std::vector<std::pair<fs::file_time_type, fs::path>> filesByUse;
    std::int64_t size = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(_path)) {
        if (!IsOwnFile(file)) continue;
        filesByUse.emplace_back(file.last_write_time(), file.path());
        size += static_cast<std::int64_t>(file.file_size());
    }
    std::ranges::sort(filesByUse);
    for (auto oldest = filesByUse.begin(); oldest != filesByUse.end() && size > _maxSize; ++oldest) {
        size -= static_cast<std::int64_t>(fs::file_size(oldest->second));
        Files::Remove(oldest->second);
    }
}

}  // namespace Engine
