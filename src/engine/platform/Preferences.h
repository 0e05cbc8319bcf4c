#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace Engine {

class IFileSystem;

/// The key-value store that outlives the game: `Instance<Preferences>()`, kept as `prefs.json` in the data folder.
/// Changes stay in memory until a flush. Reading a key that is absent or of another kind gives the fallback.
class Preferences {
public:
    /// Reads the newest readable file. One that cannot be read is set aside with a warning, never overwritten.
    Preferences(IFileSystem& files, std::filesystem::path folder);
    ~Preferences();

    bool HasKey(const std::string& key) const;
    std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = "") const;

    void SetInt(const std::string& key, std::int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Returns once everything is on the disk, or throws a `Base::IoError`. Either way the old or the new content
    /// can be read afterwards.
    void Flush();

private:
    bool TryLoad(const std::filesystem::path& file);
    void SetAsideUnreadable();
    void Replace(const std::filesystem::path& file, std::string_view text);

    IFileSystem& _files;
    std::filesystem::path _folder;
    std::unique_ptr<Base::Json> _values;
    /// The text last known to be safely on the disk, and whether `prefs.json` is known to hold it.
    std::optional<std::string> _goodText;
    bool _newestIsGood = false;
    std::vector<std::filesystem::path> _unreadable;
};

}  // namespace Engine
