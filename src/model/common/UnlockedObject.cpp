/*
 * Turns a comma-separated text into object references, where one malformed piece fails the whole
 * list.
 */
#include "model/common/UnlockedObject.h"

#include "base/Text.h"
#include "model/converters/CompactItem.h"

namespace Borea {

List<UnlockedObject> UnlockedObject::ParseList(std::string_view text) {
    List<UnlockedObject>::Vector objects;
    if (text.empty()) return objects;
    for (const std::string& piece : Split(text, ',')) {
        const CompactItem item{piece};
        // The id is required, as `item[1]` throws without it; the postfix may be missing and is
        // then empty.
        objects.push_back(
            Share(UnlockedObject{ParseEnum<ObjectType>(item[0]), item[1], item.Count() > 2 ? item[2] : ""}));
    }
    return objects;
}

}  // namespace Borea
