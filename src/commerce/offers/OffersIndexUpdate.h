#pragma once

#include <functional>

#include "model/user/IUserService.h"
#include "model/user/OffersIndex.h"

namespace Borea {

/// Stores the user with a changed copy of the offers' state, or of an empty one. The change runs before this returns.
Task<> UpdateOffersIndexAsync(IUserService& users, const std::function<void(OffersIndex&)>& change);

}  // namespace Borea
