/*
 * Moves a saved game out of and into the preferences through the platform's file picker. Save and
 * Load start a coroutine each and do not wait for it; without a picker, or while it is busy,
 * nothing is moved. An export writes the preference text to a file and hands its path to the
 * dialog. An import checks the picked text, keeps a copy of the save in use and only then sets the
 * preference, so a refused file never gets that far.
 */
#include "ui/developer/LocalSnapshotService.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/IFilePicker.h"
#include "engine/platform/Preferences.h"
#include "framework/params/IParamsService.h"
#include "framework/save/SavedGame.h"
#include "framework/storage/LocalStorageService.h"
#include "framework/utilities/RichEngine.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsSections.h"
#include "model/params/ParamsWrapper.h"

namespace Borea {
namespace {

// A value without a case of its own is logged as Denied.
std::string_view PermissionName(PickerPermission permission) {
    switch (permission) {
        case PickerPermission::Granted: return "Granted";
        case PickerPermission::ShouldAsk: return "ShouldAsk";
        default: return "Denied";
    }
}

/// The quest id comes from a save or the configuration, so it must not lead the file out of its folder.
std::string SafeStem(std::string stem) {
    // Both kinds of slash are replaced on every platform, so "a/b" and "a\b" both give "a_b".
    for (char& c : stem) {
        if (c == '/' || c == '\\') c = '_';
    }
    // The search resumes at the underscore just put in, and that underscore keeps a new pair of
    // dots from forming: "..." becomes "_." and "...." becomes "__".
    for (std::size_t at = stem.find(".."); at != std::string::npos; at = stem.find("..", at)) stem.replace(at, 2, "_");
    return stem;
}

// The result can be null, so each caller tests it before use.
IFilePicker* Picker() {
    return Runtime::Current().Find<IFilePicker>();
}

/// The copy handed to the dialog lies in the cache folder, and where that is in the data folder it is written there as
/// every file of the game's own is, never through a link.
Files::OwnPath ExportedCopy(const PlatformFacts& facts, const std::string& name) {
    // This compares the paths as text and does not touch the disk. A cache in /data/cache with
    // data in /data gives "cache", which is inside; a cache in /cache gives "../cache", whose
    // first part marks it as outside. An empty result means that no relative path exists.
    const std::filesystem::path inside = facts.CacheFolder.lexically_relative(facts.DataFolder);
    const bool isInside = !inside.empty() && *inside.begin() != "..";
    return isInside ? Files::OwnPath(facts.DataFolder, inside / name) : Files::OwnPath(facts.CacheFolder / name);
}

}  // namespace

std::string LocalSnapshotService::GetFileName(const std::string& questId) const {
    const Shared<ParamsWrapper> params = _paramsService.Current<ParamsWrapper>();
    // Without parameters or their progress section the list is empty, and a named quest then
    // counts as not found.
    const List<QuestValue> quests = params && params->Progress ? params->Progress->Quests : List<QuestValue>{};
    const auto& facts = Runtime::Current().Instance<PlatformFacts>();
    // An empty quest id takes the place behind the last quest: with 12 quests it gets 12, while
    // listed quests have 0 to 11.
    int index = static_cast<int>(quests.Count());
    if (!questId.empty()) {
        // The -1 stays when no quest has this id, and the file name then goes without a place.
        index = -1;
        for (int at = 0; at < static_cast<int>(quests.Count()); ++at) {
            if (quests[static_cast<std::size_t>(at)]->Id == questId) {
                index = at;
                break;
            }
        }
    }
    // The editor is tested first, so it is named as such whatever its Kind says.
    const std::string platform = facts.IsEditor                        ? "editor"
                                 : facts.Kind == PlatformKind::Apple   ? "iOs"
                                 : facts.Kind == PlatformKind::Android ? "android"
                                                                       : "unknown";
    if (index < 0) return SafeStem(questId + "-" + facts.Version + "-" + platform);
    // A quest "abc" at place 3 on Android gives "3-abc-", the version and "-android"; an unlisted
    // one starts with "abc-". The cleaning runs over the joined name, so it covers the version
    // too.
    return SafeStem(Format("{0}-{1}-{2}-{3}", index, questId, facts.Version, platform));
}

void LocalSnapshotService::Save(std::string key, std::string questId) {
    SaveAsync(std::move(key), std::move(questId)).Forget();
}

Task<> LocalSnapshotService::SaveAsync(std::string key, std::string questId) {
    IFilePicker* picker = Picker();
    if (!picker) {
        _logger.Warning("[Snapshot Service]: No file picker on this device; nothing exported");
        co_return;
    }
    if (picker->IsBusy()) co_return;
    const std::string text = Runtime::Current().Instance<Preferences>().GetString(key);
    // An empty text counts as no save, so no empty file is offered.
    if (text.empty()) co_return;

    const auto& facts = Runtime::Current().Instance<PlatformFacts>();
    const Files::OwnPath path = ExportedCopy(facts, GetFileName(questId) + ".json");
    try {
        // A failed write throws and ends the export here, before the dialog is asked to offer the
        // file.
        Files::WriteFresh(path, text);
    } catch (const Base::Error& error) {
        _logger.Warning(Format("[Snapshot Service]: Nothing exported: {0}", error.what()));
        co_return;
    }
    const bool exported = co_await picker->ExportFileAsync(path.Full());
    _logger.Debug(Format("[Snapshot Service]: File exported: {0}", exported ? "True" : "False"));
}

void LocalSnapshotService::Load(std::string key, LoadCallback callback) {
    LoadAsync(std::move(key), std::move(callback)).Forget();
}

Task<> LocalSnapshotService::LoadAsync(std::string key, LoadCallback callback) {
    IFilePicker* picker = Picker();
    if (!picker) {
        _logger.Warning("[Snapshot Service]: No file picker on this device; nothing imported");
        callback(false, "No file dialog on this device; nothing imported");
        co_return;
    }
    if (picker->IsBusy()) co_return;
    const std::optional<std::filesystem::path> picked = co_await picker->PickFileAsync("json");
    if (!picked) {
        _logger.Debug("[Snapshot Service]: Operation cancelled");
        // The empty text lets the caller tell a cancelled pick from a refusal.
        callback(false, {});
        co_return;
    }
    _logger.Debug("[Snapshot Service]: Picked file: " + picked->string());
    std::string text;
    try {
        // Only a text that reads whole as a saved game replaces the one in use, as the next start would read it.
        text = DiskFileSystem().Read(*picked, Preferences::MostFileBytes);
        // A text that is no saved game is reported by an exception, so one handler covers it and a
        // failed read.
        SavedGame::CheckGame(text);
    } catch (const std::exception&) {
        _logger.Warning(Format("[Snapshot Service]: Not a saved game: {0}. {1}", picked->string(),
                               Base::Describe(std::current_exception())));
        // The player is told the file's name alone, while the log line above has its whole path.
        callback(false, Format("{0} is not a saved game: {1}", picked->filename().string(),
                               MessageOf(std::current_exception())));
        co_return;
    }
    // This comes after the check, so a bad file causes no copy, and before SetString, which
    // overwrites the text that the copy is to hold.
    if (const std::optional<std::string> refusal = KeepReplacedSave()) {
        callback(false, *refusal);
        co_return;
    }
    Runtime::Current().Instance<Preferences>().SetString(key, std::move(text));
    callback(true, {});
}

// The game in play is written out first, so that the copy holds it as it is now.
std::optional<std::string> LocalSnapshotService::KeepReplacedSave() {
    // Without a storage instance there is nothing to write out, and the copy is made from the
    // preferences as they stand.
    if (const Ref<LocalStorageService> storage = LocalStorageService::Instance()) storage->Persist();
    try {
        // No path and no error is not a refusal, so the import goes on; an IoError is what stops
        // it.
        if (const auto copy = Runtime::Current().Instance<Preferences>().KeepCopy("replaced")) {
            _logger.Info("[Snapshot Service]: The replaced save is kept as " + copy->string());
        }
        return std::nullopt;
    } catch (const IoError& error) {
        const std::string refusal = Format("Nothing imported, as the save in use cannot be kept: {0}", error.what());
        _logger.Warning("[Snapshot Service]: " + refusal);
        return refusal;
    }
}

Task<bool> LocalSnapshotService::RequestPermissionAsync(bool readPermissionOnly) {
    IFilePicker* picker = Picker();
    if (!picker) co_return false;
    const PickerPermission permission = co_await picker->RequestPermissionAsync(readPermissionOnly);
    _logger.Debug(Format("[Snapshot Service]: Permission result: {0}", PermissionName(permission)));
    // ShouldAsk counts as no, just as Denied does.
    co_return permission == PickerPermission::Granted;
}

}  // namespace Borea
