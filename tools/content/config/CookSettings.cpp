/*
 * Registers the step that copies the JSON files below `content/settings` into the assets.
 */
#include "content/cook/CopyJson.h"

namespace Tools {
namespace {

const Registered<CookStep> step{{
    .Name = "settings",
    .Plan = [](const Project& project) { return CopyJson(project, "content/settings"); },
}};

}  // namespace
}  // namespace Tools
