#include "commerce/boosters/BoosterFormat.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Math.h"
#include "base/Sequences.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/JournalQuery.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {

std::string FormatBoosterCountdown(float secondsLeft) {
    const int whole = std::max(0, TruncateToInt(secondsLeft));
    return Format("{0}:{1:D2}", (whole / 60) % 60, whole % 60);
}

void EnableUnlockedBooster(IBoosterService& boosters, BoosterType type, const World& world,
                           const Shared<ParamsWrapper>& params) {
    if (boosters.Enabled(type)) return;
    const auto& values = params->Character->Boosters;
    if (!Any(values, Where(&BoosterValue::Type, type))) return;
    if (IsQuestCompleted(world.Journal, params, PlayerExtensions::AfterQuestId(values, type)))
        boosters.SetEnabled(type);
}

}  // namespace Borea
