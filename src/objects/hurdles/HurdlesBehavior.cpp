/*
 * Connects the hurdles' renderer with the store: it passes on enter events, turns some destroyed
 * hurdles into drop offers and clears hurdles by dispatching record changes. OnInitialized finds
 * or adds the renderer, and what that gathers becomes the list that Standing filters. A destroyed
 * hurdle goes through TryDropOffer, which decides, then through the offer subject to PlaceOffer,
 * which creates the object. The list of dropped kinds links the two ends: PlaceOffer adds to it,
 * the offer's destruction takes away from it, and TryDropOffer reads it as its limit.
 */
#include "objects/hurdles/HurdlesBehavior.h"

#include "base/Format.h"
#include "base/Random.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/CharacterActions.h"
#include "model/actions/ObjectActions.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/HurdleQuery.h"
#include "model/quests/JournalQuery.h"
#include "model/world/World.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "objects/hurdles/HurdleRules.h"
#include "objects/hurdles/HurdlesDefaultRenderer.h"
#include "objects/hurdles/HurdlesGroupBehaviour.h"
#include "objects/offers/DropOfferBehaviour.h"
#include "presentation/catalogues/IAssetsService.h"
#include "ui/developer/DeveloperSettingsOverlay.h"
#include "ui/developer/UnlocksDeveloperTabView.h"

namespace Borea {

void HurdlesBehavior::Describe(Fields& field) {
    field.Inject("_assetsService", _assetsService);
}

void HurdlesBehavior::ClearHurdles(const std::vector<Ref<HurdleBehaviour>>& views, bool forceReward) {
    const auto asBlank = [](const Ref<HurdleBehaviour>& view) {
        // The blank carries all that a new record needs, since it is stored as it stands when the
        // hurdle has no record yet. A placeholder knows no start level, so the other overload
        // leaves that at its default.
        return Share(
            Hurdle{.Id = view->Id(), .Type = view->Type(), .StartLevel = view->StartLevel(), .Tags = view->Tags()});
    };
    Clear(Map(views, asBlank), forceReward);
}

void HurdlesBehavior::ClearHurdles(const std::vector<Ref<HurdlePlaceholder>>& views, bool forceReward) {
    const auto asBlank = [](const Ref<HurdlePlaceholder>& view) {
        return Share(Hurdle{.Id = view->Id(), .Type = view->Type(), .Tags = view->Tags()});
    };
    Clear(Map(views, asBlank), forceReward);
}

void HurdlesBehavior::ClearPickaxeHurdles() {
    const int level = State()->Character->ToolLevel(ToolType::Pickaxe);
    // The parameters are captured once, so every hurdle in the pass is judged by the same
    // configuration. With a pickaxe of level 3, hurdles of levels 1 to 3 pass and one of level 4
    // stays.
    const auto breaks = [&, params = CurrentParams()](const Ref<HurdlePlaceholder>& hurdle) {
        const auto value = HurdleValueOf(hurdle->Type(), *params);
        return value->ToolType == ToolType::Pickaxe && value->ToolLevel <= level;
    };
    ClearHurdles(Filter(Standing(), breaks), false);
}

void HurdlesBehavior::OnInitialized() {
    Ref<IHurdlesRenderer> renderer = Owner().GetComponentInParent<IHurdlesRenderer>();
    if (!renderer) renderer = Owner().AddComponent<HurdlesDefaultRenderer>();

    // The renderer must see the groups' hurdles before the groups hide them.
    renderer->Initialize(AsStore());
    for (const auto& group : Owner().GetComponentsInChildren<HurdlesGroupBehaviour>()) group->Initialize(AsStore());

    renderer->EnterListener().Subscribe(this, [this](const auto& hurdle) { _onEnterSubject.OnNext(hurdle); });
    // Only a hurdle that was the active target when it was destroyed can leave an offer.
    renderer->DestroyListener().Where(&HurdleBehaviour::ActiveTarget).Subscribe(this, &HurdlesBehavior::TryDropOffer);
    // The choice is made once, here: a later change of the setting has no effect on this
    // component. One way places an offer as soon as it is decided, the other waits a frame and
    // keeps the last.
    if (CurrentParams()->Values->Default->HurdleRewardSquashEnabled) {
        _onDropOfferSubject.Subscribe(this, &HurdlesBehavior::PlaceLastOfferAsync);
    } else {
        _onDropOfferSubject.Subscribe(this, &HurdlesBehavior::PlaceOffer);
    }

    // This has to follow the renderer's Initialize, which fills the map. Entries are not removed
    // when placeholders are destroyed, so loops over the map should go through Standing.
    _hurdles = renderer->Hurdles();

    // The developer menu's unlocks tab asks for the pickaxe's hurdles to be cleared while it is open.
    Ui().OpenListener().Subscribe(this, [this](const Ref<IOverlayBase>& overlay) {
        const Ref<DeveloperSettingsOverlay> menu = overlay.As<DeveloperSettingsOverlay>();
        const Ref<UnlocksDeveloperTabView> unlocks = menu ? menu->FindTabView<UnlocksDeveloperTabView>() : nullptr;
        if (unlocks) unlocks->FetchAllHurdlesSubject().Subscribe(menu.Get(), [this] { ClearPickaxeHurdles(); });
    });
    Logger().Debug(Format("[Hurdles]: Found {0} hurdles...", _hurdles.empty() ? "" : std::to_string(_hurdles.size())));
}

Shared<ParamsWrapper> HurdlesBehavior::CurrentParams() const {
    return Params().Current<ParamsWrapper>();
}

HurdlesBehavior::Placeholders HurdlesBehavior::Standing() const {
    Placeholders standing;
    for (const auto& [id, placeholder] : _hurdles) {
        if (placeholder) standing.push_back(placeholder);
    }
    return standing;
}

void HurdlesBehavior::Clear(const std::vector<Shared<Hurdle>>& blanks, bool forceReward) {
    const auto params = CurrentParams();
    const bool rewards = forceReward || params->Values->Default->FoundationCleaningCollectables;

    // Views can repeat an id, and without Distinct a repeated hurdle could be rewarded twice. Say
    // A has no record, B is unfinished and C is complete. Without forceReward, A is added, B's
    // health is set to 0 and C is skipped; if the configuration grants rewards, A and B pay out.
    // With forceReward all three pay out, though C's record is left unchanged.
    for (const Shared<Hurdle>& blank : Distinct(blanks, &Hurdle::Id)) {
        Shared<Hurdle> record = State()->FindHurdle(blank->Id);
        if (!record) {
            record = blank;
            Dispatch(HurdleAdded{record});
        } else if (!record->Complete()) {
            record = With(record, &Hurdle::LatestHealth, 0);
            Dispatch(HurdleUpdated{record});
        } else if (!forceReward) {
            continue;
        }
        if (!rewards) continue;

        // The save keeps no type for a complete hurdle.
        for (const auto& emit : HurdleQuery{With(record, &Hurdle::Type, blank->Type), *params}.Emits()) {
            Dispatch(InventoryUpdated{
                InventoryType::Character, UpdateType::Add, ResourceSourceType::Hurdle, {emit->Collectable}});
        }
    }
}

// The checks run from the world's state to the single hurdle: the quest, the number of offers
// lying about, the draw, then the kind. Only the first emit level decides the kind, and a kind
// that already lies in the world is not offered again.
void HurdlesBehavior::TryDropOffer(const Ref<HurdleBehaviour>& hurdle) {
    const auto params = CurrentParams();
    const BaseValuesWrapper& values = *params->Values->Default;
    if (!IsQuestCompleted(State()->Journal, params, values.HurdleRewardQuestIndex)) return;
    if (std::ssize(_droppedOffers) >= values.HurdleRewardMaxCount) return;

    const auto value = FirstOrDefault(params->Hurdles->Values, Where(&HurdleValue::Type, hurdle->Type()));
    // The factor is the highest draw that still passes: with 0.25, a draw of 0.1 goes on and one
    // of 0.4 ends here.
    if (!value || SharedRandom::Value() > value->RewardFactor) return;

    const auto emit = FirstOrDefault(value->EmitLevels());
    const CollectableType type = emit ? emit->Collectable->Type : CollectableType::None;
    if (type == CollectableType::None || Contains(_droppedOffers, type)) return;
    _onDropOfferSubject.OnNext({hurdle, Collectable::Of(type, value->RewardValue), hurdle->Owner().Position()});
}

Task<> HurdlesBehavior::PlaceLastOfferAsync(HurdleDropOffer offer) {
    // Restart ends the wait of the offer before, so of three offers decided in one frame only the
    // third gets past this line. The offer is taken by value because the caller's may be gone by
    // then, and the component itself may have been destroyed during the wait.
    co_await NextFrame(_squashing.Restart());
    if (IsAlive()) PlaceOffer(offer);
}

void HurdlesBehavior::PlaceOffer(const HurdleDropOffer& offer) {
    const Template drop = _assetsService->DropOfferObject();
    const Ref<SceneObject> object = drop ? drop.Instantiate() : nullptr;
    const Ref<DropOfferBehaviour> behaviour = object ? object->GetComponent<DropOfferBehaviour>() : nullptr;
    // A missing template, a failed instantiation and a missing component all end here, before the
    // kind is recorded, so a failed placement does not use up the limit.
    if (!behaviour) {
        if (object) object->Destroy();
        return Logger().Warning("[Hurdles]: the drop offer's template has no DropOfferBehaviour");
    }
    const CollectableType type = offer.Collectable->Type;
    _droppedOffers.push_back(type);
    behaviour->DestroyListener().Subscribe(this, [this, type] {
        // The entry is searched by kind, as its index may have shifted when other offers went.
        // Erasing the end iterator would be undefined, hence the test.
        if (const auto found = std::ranges::find(_droppedOffers, type); found != _droppedOffers.end()) {
            _droppedOffers.erase(found);
        }
    });
    behaviour->Initialize(AsStore(), offer.Position, offer.Collectable);
}

}  // namespace Borea
