#pragma once

#include "base/Sequences.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"

namespace Borea {

/// The player's progress in one locality; none before the locality was opened, or while there is no user yet.
inline Shared<ExpeditionIndex> FindExpeditionProgress(const Shared<IReadOnlyUser>& user, LocalityType locality) {
    const Shared<Properties> properties = user ? user->Properties<Properties>() : nullptr;
    return properties ? FirstOrDefault(properties->Expeditions, Where(&ExpeditionIndex::Locality, locality)) : nullptr;
}

}  // namespace Borea
