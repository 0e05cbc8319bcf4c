#include "engine/scene/bundles/BundleCache.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace Engine {

std::vector<Hash128> BundleCache::Versions(std::string_view name) const {
    std::vector<Hash128> versions;
    std::error_code error;
    for (fs::directory_iterator file(FolderOf(name), error); file != fs::directory_iterator(); file.increment(error)) {
        std::error_code unknown;
        if (!file->is_regular_file(unknown)) continue;
        if (const auto version = Hash128::TryParse(file->path().filename().string())) versions.push_back(*version);
    }
    std::ranges::sort(versions);
    return versions;
}

std::optional<std::string> BundleCache::Read(std::string_view name, const Hash128& version) {
    const std::lock_guard lock(_mutex);
    const fs::path file = FolderOf(name) / version.ToString();
    std::error_code error;
    if (!fs::exists(file, error)) return std::nullopt;
    try {
        std::string bytes = Files::ReadRegular(file, MaxFileSize);
        MarkUsed(file);
        return bytes;
    } catch (const Base::Error&) {
        // Unreachable, of another kind or too large: each is downloaded again.
        if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > std::uintmax_t{MaxFileSize}) {
            fs::remove_all(file, error);
        }
        return std::nullopt;
    }
}

void BundleCache::Store(std::string_view name, const Hash128& version, std::string_view bytes) {
    if (std::ssize(bytes) > std::min<std::int64_t>(_maxSize, MaxFileSize)) return;
    const std::lock_guard lock(_mutex);
    const fs::path file = FolderOf(name) / version.ToString();
    const fs::path unfinished = fs::path(file) += ".tmp";
    try {
        Files::Write(unfinished, bytes);
        fs::rename(unfinished, file);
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

void BundleCache::TrimToSize() const {
    std::vector<std::pair<fs::file_time_type, fs::path>> filesByUse;
    std::int64_t size = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(_path)) {
        if (!file.is_regular_file()) continue;
        filesByUse.emplace_back(file.last_write_time(), file.path());
        size += static_cast<std::int64_t>(file.file_size());
    }
    std::ranges::sort(filesByUse);
    for (auto oldest = filesByUse.begin(); oldest != filesByUse.end() && size > _maxSize; ++oldest) {
        size -= static_cast<std::int64_t>(fs::file_size(oldest->second));
        fs::remove(oldest->second);
    }
}

}  // namespace Engine
