/*
 * Exports, imports and wipes the saved game from three buttons. Export and import first ask the
 * snapshot service for permission and then work on the preference under
 * LocalStorageService::ContentKey. The storage instance holds the save in memory, so it has to be
 * kept in step: it is written out before an export, read again after an import and destroyed
 * before a wipe. An import, and outside an editor a wipe too, ends with a request to quit.
 */
#include "ui/developer/SavesDeveloperTabView.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/storage/LocalStorageService.h"
#include "framework/utilities/RichEngine.h"
#include "model/logger/ILoggerService.h"
#include "model/quests/Journal.h"
#include "model/world/World.h"
#include "ui/developer/ISnapshotService.h"

namespace Borea {

void SavesDeveloperTabView::Describe(Fields& field) {
    field("shareButton", _shareButton);
    field("setupButton", _setupButton);
    field("resetButton", _resetButton);
    field("noteText", _noteText);
    field.Inject("_snapshotService", _snapshotService);
}

void SavesDeveloperTabView::Initialize() {
    _shareButton->ClickListener().Subscribe(this, &SavesDeveloperTabView::OnShareProgress);
    _setupButton->ClickListener().Subscribe(this, &SavesDeveloperTabView::OnSetupProgress);
    _resetButton->ClickListener().Subscribe(this, &SavesDeveloperTabView::OnResetProgress);
}

Task<> SavesDeveloperTabView::OnShareProgress() {
    if (!co_await _snapshotService->RequestPermissionAsync(false)) co_return;
    // A missing store, world or journal, or no active quest, all lead to FullProgress. The id goes
    // into the file's name alone; the exported text is the same either way.
    const Shared<World> world = _worldStore ? _worldStore->State() : nullptr;
    std::string questId = world && world->Journal ? world->Journal->ActiveQuestId : std::string{};
    if (questId.empty()) questId = FullProgress;
    // The core scene writes the running world into the save first.
    if (const Ref<LocalStorageService> storage = LocalStorageService::Instance()) storage->Persist();
    _snapshotService->Save(LocalStorageService::ContentKey, questId);
}

Task<> SavesDeveloperTabView::OnSetupProgress() {
    if (!co_await _snapshotService->RequestPermissionAsync(false)) co_return;
    _snapshotService->Load(LocalStorageService::ContentKey, [this](bool imported, const std::string& refusal) {
        if (!imported) {
            _noteText->SetText(refusal);
            // A cancelled pick brings an empty text, which hides a note left by an earlier
            // refusal.
            _noteText->Owner().SetActive(!refusal.empty());
            return;
        }
        // Reading the save again tells the core scene that its world is no longer the stored one.
        if (const Ref<LocalStorageService> storage = LocalStorageService::Instance()) storage->Inflate();
        // Quitting makes the next start load the imported save.
        App().RequestQuit();
    });
}

void SavesDeveloperTabView::OnResetProgress() {
    // Nothing may write the save in memory back on the way out.
    if (const Ref<LocalStorageService> storage = LocalStorageService::Instance()) storage->Owner().DestroyImmediate();
    Preferences& preferences = Runtime::Current().Instance<Preferences>();
    // The wipe takes in all preferences, not just the saved game.
    preferences.DeleteAll();
    try {
        preferences.Flush();
    } catch (const IoError& error) {
        // The host flushes again on the way out.
        Logger().Warning(std::string("[Developer]: Could not wipe the save yet: ") + error.what());
    }
    if (!RichEngine::IsAnyEditor()) App().RequestQuit();
}

}  // namespace Borea
