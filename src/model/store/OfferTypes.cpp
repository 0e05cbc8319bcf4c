/*
 * Maps collectables and display types to the tags that products carry, and tags back to display
 * types.
 */
#include "model/store/OfferTypes.h"

#include "base/Format.h"

namespace Borea {

TagType TagTypeExtensions::AsTagType(CollectableType type) {
    switch (type) {
        case CollectableType::Soft: return TagType::Soft;
        case CollectableType::Ticket: return TagType::Tickets;
        case CollectableType::PotionSpeed: return TagType::Booster;
        case CollectableType::Fossil: return TagType::Collections;
        // Collectables without a case of their own fall under Hard, so a new one lands there until
        // it gets a case.
        default: return TagType::Hard;
    }
}

TagType DisplayTypeExtensions::AsTagType(DisplayType displayType) {
    if (!IsDeclared(displayType)) throw OutOfRangeError(Format("displayType {0} has no tag", displayType));
    // Goes by name, since the numbers differ: Entry is second in DisplayType but ninth in TagType.
    return ParseEnum<TagType>(NameOf(displayType));
}

DisplayType DisplayTypeExtensions::AsDisplayType(TagType tagType) {
    const std::optional<DisplayType> displayType = TryParseEnum<DisplayType>(NameOf(tagType));
    // Hard, for one, is a tag without a display type and throws.
    if (!displayType || !IsDeclared(tagType)) throw OutOfRangeError(Format("tagType {0} has no display type", tagType));
    return *displayType;
}

}  // namespace Borea
