/*
 * Derives the number of levels a quest needs from its target text.
 */
#include "model/expeditions/ExpeditionQuest.h"

#include "base/Format.h"
#include "base/Text.h"

namespace Borea {

int ExpeditionQuest::Count() const {
    constexpr std::string_view Prefix = "count:";
    if (!TargetValue) throw AbsentError(Format("Expedition quest {0} has no target value", Id));
    // A target of another form gives 0 without being parsed.
    return TargetValue->starts_with(Prefix) ? ParseInt(Replace(*TargetValue, Prefix, "")) : 0;
}

}  // namespace Borea
