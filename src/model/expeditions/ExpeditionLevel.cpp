/*
 * Splits a level's version text into its parts and joins its objective lists into one.
 */
#include "model/expeditions/ExpeditionLevel.h"

#include "base/Format.h"
#include "base/Text.h"
#include "model/converters/CompactItem.h"

namespace Borea {

ExpeditionLevelVersion ExpeditionLevel::Version() const {
    if (!VersionText) throw AbsentError(Format("Expedition level {0} of {1} has no version", Level, Locality));
    const CompactItem fields{*VersionText};
    ExpeditionLevelVersion version{std::string{Trim(fields[0])}};
    // The count keeps absent apart from empty: "cave" leaves Variation unset, while "cave::snow"
    // sets it to an empty string and Style to "snow".
    if (fields.Count() > 1) version.Variation = Trim(fields[1]);
    if (fields.Count() > 2) version.Style = Trim(fields[2]);
    return version;
}

std::vector<Shared<IAmountable>> ExpeditionLevelExtensions::AsObjectives(const ExpeditionLevel& level) {
    // Slays come before collects here but after them in an expedition's own list, so the two must
    // not be paired by position.
    return JoinObjectives(level.DestroyObjectives, level.SlayObjectives, level.CollectObjectives,
                          level.ResqueObjectives, level.BlockerableObjectives);
}

}  // namespace Borea
