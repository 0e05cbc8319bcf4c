#pragma once

#include <string_view>
#include <vector>

#include "model/collectables/Amountable.h"
#include "model/converters/Converters.h"
#include "model/enemies/Enemy.h"
#include "model/settlers/NpcType.h"

namespace Borea {

/// A number of hurdles of one type.
struct Destroyable final : Amountable<Destroyable, std::string, AmountableType::Destroyable> {
    using Amountable::Amountable;

    static constexpr std::string_view PluralName = "slayables";
};

/// A number of enemies of one type.
struct Slayable final : Amountable<Slayable, EnemyType, AmountableType::Slayable> {
    using Amountable::Amountable;

    static constexpr std::string_view PluralName = "slayables";

    /// The one instance of None with amount 0.
    static const Shared<Slayable>& Empty();
};

/// A number of settlers of one type.
struct Rescuable final : Amountable<Rescuable, NpcType, AmountableType::Resqueable> {
    using Amountable::Amountable;

    static constexpr std::string_view PluralName = "Resqueables";

    /// The one instance of None with amount 0.
    static const Shared<Rescuable>& Empty();
};

/// A number of blockers of one type.
struct Blockerable final : Amountable<Blockerable, std::string, AmountableType::Blockerable> {
    using Amountable::Amountable;

    static constexpr std::string_view PluralName = "slayables";
};

using DestroyableConverter = NameAndAmountConverter<Destroyable, NameCase::Lowered>;
using DestroyablesConverter = ListConverter<Destroyable, DestroyableConverter>;
using SlayableConverter = KindAndNumberConverter<Slayable>;
using SlayablesConverter = ListConverter<Slayable, SlayableConverter>;
using ResqueableConverter = KindAndNumberConverter<Rescuable>;
using ResqueablesConverter = ListConverter<Rescuable, ResqueableConverter>;
using BlockerableConverter = NameAndAmountConverter<Blockerable, NameCase::Kept>;
using BlockerablesConverter = ListConverter<Blockerable, BlockerableConverter>;

/// The entries of several lists of amounts as one list.
template <class... Kind>
std::vector<Shared<IAmountable>> JoinObjectives(const List<Kind>&... lists) {
    std::vector<Shared<IAmountable>> objectives;
    (objectives.insert(objectives.end(), lists.begin(), lists.end()), ...);
    return objectives;
}

}  // namespace Borea
