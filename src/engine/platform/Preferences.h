#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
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
    /// Throws when the values of a file do not read whole. Only the game knows what they must hold, so it hands
    /// this down; a file counts as readable only once its values pass it.
    using Check = std::function<void(const Base::Json& values)>;

    /// No real save comes near it: a bigger file is unreadable, and a bigger save is not written.
    static constexpr std::size_t MostFileBytes = std::size_t{64} << 20;
    static constexpr std::string_view NewestName = "prefs.json";
    static constexpr std::string_view PreviousName = "prefs.previous.json";
    /// The version of the game that wrote the file last.
    static constexpr auto VersionKey = "engine.version";

    /// Reads the newest readable file, and writes nothing: what must change in the folder waits for the first flush.
    /// One that cannot be read is set aside with a warning at the first flush, and never overwritten. One that cannot
    /// be reached at all, for want of permission say, is no damage: it stops with an `IoError` and nothing is changed.
    /// With a version, a save that a newer version wrote is copied aside byte for byte at the first flush, before it
    /// writes over it.
    Preferences(IFileSystem& files, std::filesystem::path folder, Check check = {}, std::string version = {});
    ~Preferences();

    bool HasKey(const std::string& key) const;
    std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = "") const;
    /// The value as JSON text, whatever its kind; empty when the key is absent.
    std::string GetJson(const std::string& key) const;

    void SetInt(const std::string& key, std::int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Moves a value, of whatever kind, to another key.
    void MoveKey(const std::string& from, const std::string& to);

    /// Returns once everything is on the disk, or throws a `Base::IoError`. Either way the old or the new content
    /// can be read afterwards.
    void Flush();

    /// Writes the file last read or written whole beside the newest, byte for byte, as `prefs.json.<reason>-<n>`,
    /// and gives its path; none when there has been no such file.
    std::optional<std::filesystem::path> KeepCopy(std::string_view reason);

    /// Whether there were files but none of them could be read, so that everything starts anew.
    bool HasLostEverything() const { return _hasLostEverything; }
    /// Whether the newest file could not be read and the previous one was, so that what was played since that one was
    /// written is lost.
    bool HasFallenBack() const { return _hasFallenBack; }
    /// The version of the game, newer than this one, that wrote the file that was read; empty when there is none.
    const std::string& NewerVersion() const { return _newerVersion; }

private:
    /// The text of the file when it reads whole, with its values put into `values` when given.
    std::optional<std::string> TryLoad(const std::filesystem::path& file, Base::Json* values = nullptr);
    /// Whether a text that this process wrote reads whole again, as the next start would read it.
    bool ReadsWhole(const std::string& text) const;
    void LookAtPrevious();
    void FindLeftovers();
    void RemoveLeftovers();
    void KeepIfNewer(const std::string& version);
    /// Names the copy that the first flush keeps.
    std::string PlanCopy(std::string reason);
    void KeepPendingCopy();
    void SetAsideUnreadable();
    void Replace(const std::filesystem::path& file, std::string_view text);
    std::filesystem::path FreeName(const std::filesystem::path& file, std::string_view reason);

    IFileSystem& _files;
    std::filesystem::path _folder;
    Check _check;
    std::unique_ptr<Base::Json> _values;
    /// The text last known to be safely on the disk, whether it has been read whole, and whether `prefs.json` is known
    /// to hold it.
    std::optional<std::string> _goodText;
    bool _isGoodTextWhole = false;
    bool _newestIsGood = false;
    /// Whether `prefs.previous.json` has been read, so that it is known whether it may be replaced.
    bool _hasLookedAtPrevious = false;
    bool _hasLostEverything = false;
    bool _hasFallenBack = false;
    std::string _newerVersion;
    std::vector<std::filesystem::path> _unreadable;
    /// Temporary files that an interrupted flush left, removed by the first flush.
    std::vector<std::filesystem::path> _leftovers;
    /// Why the file that was read is to be copied aside by the first flush.
    std::optional<std::string> _pendingCopy;
};

}  // namespace Engine
