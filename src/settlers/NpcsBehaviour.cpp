/*
 * Starts the settlers found under one parent and answers searches among them. OnInitialized
 * collects them once, then gives each a record and a look, and only afterwards opens the way for
 * introductions through _areNpcsBuilt. Searches go through Living, which drops settlers whose
 * objects are gone, and Nearest, which sorts the rest by distance from the character. A settler
 * whose kind has no look stays in the list without being started, so callers that need a running
 * one check Initialized().
 */
#include "settlers/NpcsBehaviour.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/overlays/IUiService.h"
#include "model/actions/SettlerActions.h"
#include "model/logger/ILoggerService.h"
#include "model/world/World.h"
#include "presentation/catalogues/IAssetsService.h"
#include "settlers/NpcBehaviour.h"
#include "ui/developer/DeveloperSettingsOverlay.h"
#include "ui/developer/UnlocksDeveloperTabView.h"
#include "world/markers/MarkerBehaviour.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

namespace {

/// A settler who has just been introduced orders no food for this long.
constexpr double FirstOrderDelaySeconds = 30;

// A marker on the object decides its first state; without one, settlers begin Frozen at Home and
// Idle elsewhere.
NpcState FirstStateOf(const SceneObject& npc, LocalityType locality) {
    if (const auto marker = npc.GetComponent<MarkerBehaviour>()) return marker->NpcState();
    return locality == LocalityType::Home ? NpcState::Frozen : NpcState::Idle;
}

}  // namespace

void NpcsBehaviour::Describe(Fields& field) {
    field("npcParent", _npcParent);
    field.Inject("_assetsService", _assetsService);
    field.Inject("_timeService", _timeService);
}

void NpcsBehaviour::OnInitialized() {
    // The developer menu's unlocks tab rescues settlers by id while it is open.
    Ui().OpenListener().Subscribe(this, [this](const Ref<IOverlayBase>& overlay) {
        const Ref<DeveloperSettingsOverlay> menu = overlay.As<DeveloperSettingsOverlay>();
        const Ref<UnlocksDeveloperTabView> unlocks = menu ? menu->FindTabView<UnlocksDeveloperTabView>() : nullptr;
        // The menu owns this subscription, not the registry, so it does not pile up with each
        // opening.
        if (unlocks) unlocks->ResqueNpcListener().Subscribe(menu.Get(), [this](const std::string& id) { Resque(id); });
    });
    _npcs = _npcParent->GetComponentsInChildren<NpcBehaviour>();
    for (std::size_t index = 0; index < _npcs.size(); ++index) Build(*_npcs[index], index);

    // Subscribing after all are built means that signals sent during the build do not each sort
    // the whole list; the single call below covers them.
    for (const Ref<NpcBehaviour>& npc : _npcs) {
        npc->RefreshSortingOrderListener().Subscribe(this, &NpcsBehaviour::RefreshSortingOrders);
    }
    RefreshSortingOrders();
    // Set last, because StartIntroduceAsync waits for it and then expects records and looks to be
    // in place.
    _areNpcsBuilt = true;
}

void NpcsBehaviour::Build(NpcBehaviour& npc, std::size_t index) {
    const std::vector<Template> looks = _assetsService->NpcObjects(npc.Type());
    if (looks.empty()) {
        Logger().Warning(Format("[Npc] Npc view prefab for type {0} not defined. Skipping npc...", NameOf(npc.Type())));
        return;
    }
    // The record must exist before the settler starts, since its behaviour reads its state from
    // there.
    TryAddNpcToStore(npc);
    // The index counts all settlers, not those of one kind: with 3 looks, index 4 wears look 1,
    // and two of a kind at 0 and 3 look alike.
    npc.Initialize(AsStore(), looks[index % looks.size()]);
}

void NpcsBehaviour::TryAddNpcToStore(const NpcBehaviour& npc) {
    const Shared<World> world = State();
    // A settler already known to the world keeps its stored state and pose; the scene supplies
    // them only the first time.
    if (world->FindNpc(npc.Id())) return;

    const SceneObject& object = npc.Owner();
    Dispatch(NpcAdded{Share(Npc{.Id = npc.Id(),
                                .Type = npc.Type(),
                                .State = FirstStateOf(object, world->Locality),
                                .Locality = world->Locality,
                                .Position = AsPoint3(object.Position()),
                                .Rotation = AsQuat(object.LocalRotation())})});
}

// The bubbles of those nearer to the camera cover the others.
void NpcsBehaviour::RefreshSortingOrders() {
    const auto living = Filter(_npcs, [](const Ref<NpcBehaviour>& npc) { return bool(npc); });
    const auto depth = [](const Ref<NpcBehaviour>& npc) { return npc->Owner().Position().Z; };
    int order = 0;
    // Depths 9, 4 and 1 get orders 0, 1 and 2, so the nearest is drawn last.
    for (const Ref<NpcBehaviour>& npc : OrderByDescending(living, depth)) npc->RefreshSortingOrder(order++);
}

std::vector<Ref<NpcBehaviour>> NpcsBehaviour::Living(const NpcPredicate& matches) const {
    // The reference is tested first, because the predicate receives a dereferenced settler.
    return Filter(_npcs, [&](const Ref<NpcBehaviour>& npc) { return npc && matches(*npc); });
}

RenderObjects NpcsBehaviour::Nearest(int count, const NpcPredicate& matches) const {
    const Ref<SceneObject> character = SceneObject::FindWithTag(NpcBehaviour::CharacterTag);
    // Without a character in the scene, distances are measured from the world's origin.
    const Vector3 from = character ? character->Position() : Vector3::Zero;
    const auto distance = [from](const Ref<NpcBehaviour>& npc) { return Distance(from, npc->Owner().Position()); };
    const auto nearest = Take(OrderBy(Living(matches), distance), count);
    return {nearest.begin(), nearest.end()};
}

std::optional<RenderObjects> NpcsBehaviour::TryFindById(const std::string& id, int count) {
    RenderObjects found = Nearest(count, Where(&NpcBehaviour::Id, id));
    return found.empty() ? std::nullopt : std::optional(std::move(found));
}

std::optional<RenderObjects> NpcsBehaviour::TryFindByType(const std::string& type, int count) {
    const std::optional<NpcType> kind = TryParseEnum<NpcType>(type);
    // The name must match exactly, so another spelling that the parser might accept is refused. An
    // unknown kind gives an unset result, while a known kind with nobody living gives an empty
    // list.
    if (!kind || NameOf(*kind) != type) return std::nullopt;
    return Nearest(count, Where(&NpcBehaviour::Type, *kind));
}

Task<RenderObjects> NpcsBehaviour::FindNearestByTag(std::string npcTag, int count) {
    const bool wantsFrozen = npcTag.find("avalanche") != std::string::npos;
    return Task<RenderObjects>::FromResult(Nearest(count, [&](const NpcBehaviour& npc) {
        const Shared<Npc> record = State()->FindNpc(npc.Id());
        // The settler must carry the whole tag even when "avalanche" also demands the Frozen
        // state. One without a record is never found by tag.
        return record && (!wantsFrozen || record->State == NpcState::Frozen) && Contains(npc.Tags(), npcTag);
    }));
}

Ref<NpcBehaviour> NpcsBehaviour::FindIntroduced(NpcType type) const {
    // Only the first living settler of the kind is considered; if it was not started the result is
    // null, even when a later one was.
    const Ref<NpcBehaviour> npc = FirstOrDefault(Living(Where(&NpcBehaviour::Type, type)));
    return npc && npc->Initialized() ? npc : nullptr;
}

Task<> NpcsBehaviour::StartIntroduceAsync(NpcType type, Ref<SceneObject> origin) {
    // An introduction may be requested before the registry has finished building. The token ties
    // the wait to this object's life.
    co_await WaitUntil([this] { return _areNpcsBuilt; }, DestroyToken());
    const Ref<NpcBehaviour> npc = FindIntroduced(type);
    if (!npc) co_return;

    // Any open order is dropped before the introduction begins, and the next is put off: at 100
    // seconds of virtual time it becomes due at 130.
    npc->ChangeRecord([this](Npc& record) {
        record.Order = nullptr;
        record.NextOrderAt = _timeService->Current() + TimeSpan::FromSeconds(FirstOrderDelaySeconds);
    });
    co_await npc->StartIntroduceAsync(origin);
}

// Unlike StartIntroduceAsync this does not wait for the build; with no started settler of the kind
// it is complete at once.
Task<> NpcsBehaviour::IntroduceAsync(NpcType type) {
    const Ref<NpcBehaviour> npc = FindIntroduced(type);
    return npc ? npc->IntroduceAsync() : Task<>::Completed();
}

void NpcsBehaviour::Resque(const std::string& id) {
    const Ref<NpcBehaviour> npc = FirstOrDefault(Living(Where(&NpcBehaviour::Id, id)));
    // An unknown id, or a settler that was never started, is ignored without a message.
    if (npc && npc->Initialized()) npc->Resque();
}

}  // namespace Borea
