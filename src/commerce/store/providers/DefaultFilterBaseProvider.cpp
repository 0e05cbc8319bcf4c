/*
 * Gathers the player's session, level, currencies and creation time from several services and
 * writes them into the fields inherited from the interface. Nothing is returned, so a caller
 * awaits the refresh and then reads the fields.
 */
#include "commerce/store/providers/DefaultFilterBaseProvider.h"

#include "base/Sequences.h"
#include "engine/platform/PlatformFacts.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/JournalQuery.h"
#include "model/world/World.h"

namespace Borea {
namespace {

int LevelOf(const World& world, const Shared<ParamsWrapper>& params) {
    const int index = JournalQuery{world.Journal, params}.Index();
    // In a line of 12 quests the active one has an index from 0 to 11; with none active the level
    // is 12.
    return index >= 0 ? index : params->Progress->Quests.Count();
}

int AmountOf(const World& world, CollectableType currency) {
    const Shared<Collectable> entry = FirstOrDefault(world.Collectables, Where(&Collectable::Type, currency));
    // A currency without an entry counts as zero.
    return entry ? entry->Amount : 0;
}

}  // namespace

Task<> DefaultFilterBaseProvider::RefreshAsync() {
    const auto params = _params.Current<ParamsWrapper>();
    const WorldStore store = _worlds.LatestInflateUnsafe();
    // Checked before the first field is written; further down it would leave a mix of new and old
    // values.
    if (!store) {
        _logger.Warning("[Store]: Can't refresh filter base without world.");
        co_return;
    }
    const Shared<World> world = store->State();
    Session = Runtime::Current().Instance<PlatformFacts>().SessionCount;
    Level = LevelOf(*world, params);
    HardValue = AmountOf(*world, CollectableType::Hard);
    SoftValue = AmountOf(*world, CollectableType::Soft);
    // Converted because the time filters compare in local time.
    CreatedAt = DateTime::FromUnixSeconds(_users.Latest()->CreatedAt).ToLocalTime();
}

}  // namespace Borea
