/*
 * Resolves an id and a type to scene objects in three stages: a search special to the type, a
 * search by id below the type's parent, and a way out of the current city. The special searches
 * return an Answer, where unset means "go on" and a set one, even if empty, ends the search. The
 * fallbacks start FindAsync again for a building or sign, so guards on the id keep them from going
 * round forever. The context's providers are optional and tested before use.
 */
#include "presentation/render/RenderObjectLookup.h"

#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Waits.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

namespace Borea {
namespace {

constexpr std::string_view TypePrefix = "type:";
constexpr std::string_view TagPrefix = "tag:";

// "tag: big" becomes "big". An id without the prefix is only trimmed, so callers need not test for
// it.
std::string Without(std::string_view prefix, std::string_view id) {
    return std::string(Trim(Replace(id, prefix, "")));
}

bool IsBasicMaterial(CollectableType type) {
    return type == CollectableType::Wood || type == CollectableType::Stone || type == CollectableType::Iron;
}

/// The first active ones below the parent that match, in hierarchy order.
template <class T>
RenderObjects FindBelow(const Ref<SceneObject>& parent, int count, auto matches) {
    if (!parent) return {};
    const auto found = Take(Filter(parent->GetComponentsInChildren<T>(), matches), count);
    return {found.begin(), found.end()};
}

}  // namespace

// The store may be unset, but the context, the params and the callback are used without a test.
RenderObjectLookup::RenderObjectLookup(Shared<RenderServiceContext> context, WorldStore store,
                                       Shared<ParamsWrapper> params, std::function<void()> onSignSought)
    : _context(std::move(context)),
      _store(std::move(store)),
      _params(std::move(params)),
      _onSignSought(std::move(onSignSought)) {}

Task<RenderObjects> RenderObjectLookup::FindAsync(std::string id, ObjectType type, int count) const {
    // Tests whether the answer is set, not whether it holds objects.
    if (const Answer answer = co_await FindByKindAsync(id, type, count)) co_return *answer;
    if (RenderObjects found = FindById(id, type, count); !found.empty()) co_return found;
    co_return co_await FindWayOutAsync(id, count);
}

Task<RenderObjectLookup::Answer> RenderObjectLookup::FindByKindAsync(std::string id, ObjectType type, int count) const {
    switch (type) {
        case ObjectType::Hurdle: co_return co_await FindHurdlesAsync(id, count);
        case ObjectType::Npc: co_return co_await FindSettlersAsync(id, count);
        case ObjectType::Enemy: co_return FindEnemies(ParseEnum<EnemyType>(id), count);
        case ObjectType::Collectable: co_return FindPickups(ParseEnum<CollectableType>(id), count);
        // Triggers, holes and blockers end here even when nothing is found, because an empty list
        // replaces the unset answer. Enemies and pickups pass an unset answer on to the search by
        // id.
        case ObjectType::Trigger: co_return FindTriggers(id).value_or(RenderObjects{});
        case ObjectType::DigHole: co_return FindHoles(id, count).value_or(RenderObjects{});
        case ObjectType::Blocker: co_return FindBlockers(id, count);
        // Tells the listener before the search, whether or not a sign turns up, then leaves the
        // finding to the search by id.
        case ObjectType::Sign: _onSignSought(); [[fallthrough]];
        default: co_return std::nullopt;
    }
}

Task<RenderObjectLookup::Answer> RenderObjectLookup::FindHurdlesAsync(std::string id, int count) const {
    // A hurdle that has just been destroyed is gone by then.
    co_await NextFrame();
    const Ref<IHurdlesProvider>& hurdles = _context->HurdlesProvider;
    if (id.empty() || !hurdles) co_return std::nullopt;

    // The id is read in up to three ways: as a type with or without its prefix, as a tag only with
    // the prefix, and as the name of a yield. Each later reading runs only if the earlier ones
    // found nothing.
    RenderObjects found = co_await hurdles->FindNearestByType(ToLowerAscii(Without(TypePrefix, id)), count);
    if (found.empty() && id.starts_with(TagPrefix)) {
        found = co_await hurdles->FindNearestByTag(ToLowerAscii(Without(TagPrefix, id)), count);
    }
    const auto yield = TryParseEnum<CollectableType>(id);
    if (found.empty() && yield) found = AsSeenByCharacter(co_await hurdles->FindNearestByCollectable(*yield, count));

    if (!found.empty()) co_return found;
    // Basic materials can lead to a shop instead. Other yields go on to the search by id and the
    // way out.
    if (yield && IsBasicMaterial(*yield)) co_return co_await FindShopAsync(id, count);
    co_return std::nullopt;
}

// Replaces a hurdle inside a building that the character has not entered by that building. With
// the character in "a", a hurdle in "a" stays, while two in "b" become the single building "b".
// The result can thus be shorter than the count asked for.
RenderObjects RenderObjectLookup::AsSeenByCharacter(const RenderObjects& hurdles) const {
    const Shared<Character> character = _store ? _store->State()->Character : nullptr;
    const std::string entered = character && character->Building ? character->Building->Id : "";
    return Distinct(FlatMap(hurdles, [&](const Ref<IRenderObject>& object) {
        const auto hurdle = object.As<IRenderHurdle>();
        const std::string building = hurdle ? hurdle->BuildingId() : "";
        return building.empty() || building == entered ? RenderObjects{object}
                                                       : FindById(building, ObjectType::Building, 1);
    }));
}

Task<RenderObjectLookup::Answer> RenderObjectLookup::FindSettlersAsync(std::string id, int count) const {
    const Ref<INpcProvider>& settlers = _context->NpcProvider;
    if (!settlers) co_return std::nullopt;
    // A tag search is final within this method: its id is not tried as a settler's id or type.
    if (id.starts_with(TagPrefix)) co_return co_await settlers->FindNearestByTag(Without(TagPrefix, id), count);
    const Answer byId = settlers->TryFindById(id, count);
    co_return byId ? byId : settlers->TryFindByType(id, count);
}

RenderObjectLookup::Answer RenderObjectLookup::FindEnemies(EnemyType type, int count) const {
    return _context->EnemiesProvider ? _context->EnemiesProvider->TryFindNearest(type, count) : std::nullopt;
}

// Pickups lying about come first. Failing those, meat and skin lead to wolves and fossils to the
// holes that yield them.
RenderObjectLookup::Answer RenderObjectLookup::FindPickups(CollectableType type, int count) const {
    if (_context->CollectablesProvider) {
        if (Answer lying = _context->CollectablesProvider->TryFindNearest(type, count)) return lying;
    }
    if (type == CollectableType::Meat || type == CollectableType::Skin) return FindEnemies(EnemyType::Wolf, count);
    return type == CollectableType::Fossil ? FindFossilHoles(count) : std::nullopt;
}

// Takes the first hole in the params that rewards a fossil and searches for holes of its type.
// Other types with the same reward are not tried.
RenderObjectLookup::Answer RenderObjectLookup::FindFossilHoles(int count) const {
    if (!_params->Holes) return std::nullopt;
    const auto hole = FirstOrDefault(_params->Holes->Values, [](const Shared<HoleValue>& value) {
        return value->Reward && value->Reward->Type == CollectableType::Fossil;
    });
    return hole && !hole->Type.empty() ? FindHoles(hole->Type, count) : std::nullopt;
}

RenderObjectLookup::Answer RenderObjectLookup::FindHoles(const std::string& type, int count) const {
    return _context->HolesProvider ? _context->HolesProvider->TryFindNearest(type, count) : std::nullopt;
}

RenderObjectLookup::Answer RenderObjectLookup::FindTriggers(const std::string& id) const {
    return _context->TriggersProvider ? _context->TriggersProvider->TryFind(id) : std::nullopt;
}

// Cleared blockers are left out, so they do not use up the count.
RenderObjects RenderObjectLookup::FindBlockers(const std::string& type, int count) const {
    return FindBelow<IRenderBlocker>(_context->BlockersParent, count, [&](const Ref<IRenderBlocker>& blocker) {
        return !blocker->Unblocked() && EqualsIgnoreCase(blocker->Type(), type);
    });
}

RenderObjects RenderObjectLookup::FindById(const std::string& id, ObjectType type, int count) const {
    return FindBelow<IRenderObject>(_context->AsParent(type), count, Where(&IRenderObject::Id, id));
}

Task<RenderObjectLookup::Answer> RenderObjectLookup::FindShopAsync(std::string id, int count) const {
    // Unset outside a city, which lets FindAsync carry on with its later stages.
    if (!IsCity(Locality())) co_return std::nullopt;
    const bool isHome = Locality() == LocalityType::Home;
    co_return co_await FallBackOnAsync(isHome ? BuildingType::TradingPost : BuildingType::VaradaTradingPost, id, count);
}

// At home the way out is the dog sled, in Varada the sign that leads home. Elsewhere there is
// none.
Task<RenderObjects> RenderObjectLookup::FindWayOutAsync(std::string id, int count) const {
    if (Locality() == LocalityType::Home) {
        co_return (co_await FallBackOnAsync(BuildingType::DogSled, id, count)).value_or(RenderObjects{});
    }
    if (Locality() != LocalityType::Varada) co_return {};

    const List<SignValue> signs = _params->Progress ? _params->Progress->Signs : nullptr;
    const auto sign = FirstOrDefault(signs, Where(&SignValue::Locality, LocalityType::Home));
    const std::string signId = sign ? sign->Id : "";
    // Ends the recursion. If the sign itself is not found, FindAsync comes back here with its id
    // and stops. Without a sign in the params the id is empty, and the second pass stops likewise.
    if (id == signId) co_return {};
    co_return co_await FindAsync(signId, ObjectType::Sign, count);
}

// Searches for a building in place of what was missing. A trading post absent from the scene leads
// on to the dog sled at home, and if that is absent too, the test on the id stops the chain.
Task<RenderObjectLookup::Answer> RenderObjectLookup::FallBackOnAsync(BuildingType type, std::string id,
                                                                     int count) const {
    const auto building = FirstOrDefault(_store->State()->Buildings, Where(&Building::Type, type));
    // The building is itself what could not be found.
    if (building && building->Id == id) co_return RenderObjects{};
    // Unset means there is no usable building, whereas the empty list above means the search is
    // over.
    if (!building || building->State == BuildingState::Locked) co_return std::nullopt;
    co_return co_await FindAsync(building->Id, ObjectType::Building, count);
}

// None without a store, so FindWayOutAsync then returns nothing and does not reach the store's
// state.
LocalityType RenderObjectLookup::Locality() const {
    return _store ? _store->State()->Locality : LocalityType::None;
}

}  // namespace Borea
