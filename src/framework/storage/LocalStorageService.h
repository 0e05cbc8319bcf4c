#pragma once

#include "framework/injection/SingleInstance.h"
#include "framework/storage/EphemeralStorageService.h"
#include "framework/storage/IBufferedStorageService.h"
#include "framework/storage/SaveNotice.h"

namespace Tarnis {

/// The game's storage: every value in memory, written as one preference text on request, on a pause, on quitting, and
/// every `AutosaveSeconds` of play, so that however the game ends no more than that is lost. Neither reading nor
/// writing throws; a failure goes to the console.
class LocalStorageService final : public Component,
                                  public EphemeralStorageService,
                                  public Borea::IBufferedStorageService,
                                  public SingleInstance<LocalStorageService> {
public:
    static constexpr auto ContentKey = "tarnis.storage.buffered";
    /// A text that could not be read is kept under this key and a number from 1.
    static constexpr auto UnreadableKeyPrefix = "tarnis.storage.unreadable-";
    /// Real seconds of play between two saves that nothing else asked for.
    static constexpr double AutosaveSeconds = 60;

    Observable<> PersistListener() const override { return _persistSubject; }
    Observable<> InflateListener() const override { return _inflateSubject; }
    bool Persist() override;
    void Inflate() override;

    /// What the player is to be told of the save that this run started on, once; then none.
    SaveNotice TakeStartNotice();
    /// A `SaveFailed` notice when a save fails after one that did not (or after none), and a `SavedAgain` one when a
    /// save works after one that failed: a full disk is told once, not at every try.
    Observable<SaveNotice> SaveHealthListener() const { return _healthSubject; }

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { Persist(); }
    void Update() override;

    Subject<> _persistSubject;
    Subject<> _inflateSubject;
    Subject<SaveNotice> _healthSubject;
    bool _isStartNoticeTaken = false;
    bool _isFailing = false;
    /// When the game was last written, in real seconds of play.
    double _persistedAt = 0;
};

}  // namespace Tarnis
