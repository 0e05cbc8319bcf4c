/*
 * Registers the cook step whose plan CopyJson makes for content/templates.
 */
#include "content/cook/CopyJson.h"

namespace Tools {
namespace {

const Registered<CookStep> step{{
    .Name = "templates",
    .Plan = [](const Project& project) { return CopyJson(project, "content/templates"); },
}};

}  // namespace
}  // namespace Tools
