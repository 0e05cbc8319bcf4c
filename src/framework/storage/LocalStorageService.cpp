#include "framework/storage/LocalStorageService.h"

#include "base/Format.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Application.h"
#include "framework/storage/SavedBlob.h"
#include "framework/storage/SavedReadings.h"
#include "framework/utilities/RichEngine.h"

namespace Tarnis {
namespace {

Preferences& Device() {
    return Runtime::Current().Instance<Preferences>();
}

/// The copy reaches the disk with the very flush that replaces the original.
void SetAside(const std::string& text) {
    for (int number = 1;; ++number) {
        const std::string key = LocalStorageService::UnreadableKeyPrefix + ToText(number);
        if (Device().GetString(key, text) == text) return Device().SetString(key, text);
    }
}

void ReportFailure(std::string_view verb, const std::exception_ptr& failure) {
    Console::Warning(Format("[BufferedStorageService]: Failed to {0} storage. {1}", verb, Base::Describe(failure)));
    Console::Error(Base::Describe(failure));
}

}  // namespace

bool LocalStorageService::Persist() {
    _persistedAt = GameTime().UnscaledNow;
    _persistSubject.OnNext();
    try {
        std::string text = SavedBlob::Write(Values());
        Console::Info("[BufferedStorageService]: Persisting storage: " + text);
        Device().SetString(ContentKey, std::move(text));
        Device().Flush();
    } catch (const std::exception&) {
        ReportFailure("persist", std::current_exception());
        if (!std::exchange(_isFailing, true)) {
            _healthSubject.OnNext({.Type = SaveNoticeType::SaveFailed, .Reason = MessageOf(std::current_exception())});
        }
        return false;
    }
    if (std::exchange(_isFailing, false)) _healthSubject.OnNext({.Type = SaveNoticeType::SavedAgain});
    return true;
}

void LocalStorageService::Inflate() {
    _inflateSubject.OnNext();
    const std::string text = Device().GetString(ContentKey);
    try {
        // The check of the preference files has read the very text as the start reads it.
        std::optional<AnyValue::Dictionary> read =
            Runtime::Current().Instance<Tarnis::SavedGame::Readings>().Take(text);
        SetValues(read ? std::move(*read) : SavedBlob::Read(text));
    } catch (const std::exception&) {
        SetAside(text);
        ReportFailure("inflate", std::current_exception());
    }
}

SaveNotice LocalStorageService::TakeStartNotice() {
    if (std::exchange(_isStartNoticeTaken, true)) return {};
    if (Device().HasLostEverything()) return {.Type = SaveNoticeType::LostSave};
    if (!Device().NewerVersion().empty())
        return {.Type = SaveNoticeType::NewerVersion, .Version = Device().NewerVersion()};
    // The last save did not read: the game goes on from the one before it, and the player is to know what is missing.
    if (Device().HasFallenBack()) return {.Type = SaveNoticeType::EarlierSave};
    return {};
}

void LocalStorageService::Awake() {
    if (BecomeInstance(*this)) return Inflate();
    // At once, so that its empty dictionary can never be written.
    Owner().DestroyImmediate();
}

// A paused game gets no frames, so only time in play counts.
void LocalStorageService::Update() {
    if (GameTime().UnscaledNow - _persistedAt >= AutosaveSeconds) Persist();
}

void LocalStorageService::OnApplicationPause(bool paused) {
    if (paused) Persist();
}

void LocalStorageService::OnApplicationFocus(bool focused) {
    if (!focused && RichEngine::IsAndroid()) Persist();
}

}  // namespace Tarnis
