/*
 * Lists the launch type and group as described fields.
 */
#include "framework/launch/EditorLaunchService.h"

#include "engine/scene/Fields.h"

namespace Tarnis {

void EditorLaunchService::Describe(Fields& field) {
    field("type", _type);
    field("group", _group);
}

}  // namespace Tarnis
