/*
 * Binds a conversation line to its named template fields, where the text key is required and the
 * picture is optional.
 */
#include "presentation/story/DialogLineData.h"

#include "engine/scene/Fields.h"
#include "engine/ui/InterfaceFields.h"

namespace Borea {

void DialogLineData::Describe(Fields& field) {
    field("author", Author);
    field.Required("key", LocalizationKey);
    field.Optional("image", QuestImage);
    field("imageScale", QuestImageIconScale);
}

}  // namespace Borea
