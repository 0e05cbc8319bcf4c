/*
 * Fills the objective rows from the level configured for the running expedition and follows that
 * expedition through world updates. The first update that carries an expedition only lays out the
 * rows; later ones refresh them, report changed progress and finally signal completion. After that
 * the world is no longer observed, so the component stays silent.
 */
#include "expeditions/objectives/ObjectivesBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "expeditions/objectives/ObjectiveRules.h"
#include "expeditions/objectives/ObjectiveView.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/ExpeditionActions.h"
#include "model/analytics/ExpeditionEvents.h"
#include "model/expeditions/ExpeditionExtensions.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "world/IExpeditionsService.h"

namespace Borea {

void ObjectivesBehaviour::Describe(Fields& field) {
    field("noticeText", _noticeText);
    field("views", _views);
    field.Inject("_expeditionsService", _expeditionsService);
}

void ObjectivesBehaviour::OnInjectComplete() {
    _cachedLevel = nullptr;
    _hasLevel = false;
    _viewContexts.clear();
    _noticeText->SetText(Localization().GetString("objectives"));
}

void ObjectivesBehaviour::OnInitialized() {
    Observe(&World::Expedition).Subscribe(this, &ObjectivesBehaviour::OnExpeditionUpdated).AddTo(_disposables);
}

void ObjectivesBehaviour::Complete() {
    _clearAreaFromHurdlesSubject.OnNext(_cachedLevel);
    Dispatch(ExpeditionCompleted{_cachedLevel});
}

void ObjectivesBehaviour::OnExpeditionUpdated(const Shared<Expedition>& expedition) {
    if (!expedition) return;
    // The flag, not the level pointer, marks the layout as done, so a level missing from the
    // configuration is looked up and logged only once.
    if (!_hasLevel) return LayOut(*expedition);
    // A running expedition whose level the configuration lacks has nothing to track.
    if (!_cachedLevel) return;

    for (const auto& [objective, view] : _viewContexts) {
        // An objective for which no progress is found keeps its row as it was last rendered.
        if (const Shared<IAmountable> done = ProgressOf(*expedition, *objective)) view->Render(objective, done);
    }

    // Progress is worked out from the level, not from the rows, so it does not depend on how many
    // rows there are.
    const float progress = AsObjectivesProgress(*expedition, *_cachedLevel);
    // The last reported value starts at 0, so an expedition without progress sends no event.
    if (!SameProgress(progress, _latestProgress)) {
        Analytics().Event(ExpeditionLevelProgress{expedition->Locality, expedition->Level, progress});
        _latestProgress = progress;
    }
    if (progress < 1) return;
    _onCompleteSubject.OnNext(Unit{});
    // Ending the observation here keeps a later update from signalling completion twice.
    _disposables.Clear();
}

void ObjectivesBehaviour::LayOut(const Expedition& expedition) {
    const RunningQuest quest = _expeditionsService->TryGetQuest(expedition.Locality, expedition.Level);
    const std::string* questId = quest ? &quest.Index->Id : nullptr;
    _cachedLevel = TrackedLevel(*Params().Current<ParamsWrapper>(), expedition, questId);
    _hasLevel = true;
    if (!_cachedLevel)
        Logger().Warning(
            Format("[Objectives]: No level {0} of {1} is configured", expedition.Level, expedition.Locality));

    _viewContexts.clear();
    for (const Ref<ObjectiveView>& view : _views) view->Owner().SetActive(false);
    const std::vector<Shared<IAmountable>> objectives =
        _cachedLevel ? AsObjectives(*_cachedLevel) : std::vector<Shared<IAmountable>>{};
    // With three objectives and two rows the third is left out; with one objective the second row
    // stays hidden.
    for (size_t i = 0; i < objectives.size() && i < _views.size(); ++i) {
        const Ref<ObjectiveView>& view = _views[i];
        view->Owner().SetActive(true);
        view->Initialize(AsStore());
        view->Render(objectives[i], nullptr);
        _viewContexts.emplace_back(objectives[i], view);
    }
}

}  // namespace Borea
