#include "content/check/Rule.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"

namespace Tools {
namespace {

/// Builds every definition, used or not. Whether clips fit the objects they are played on is the templates' rule.
void CheckAnimations(Check& check) {
    const Engine::Application app{std::make_shared<Engine::FolderAssets>(check.Project().Assets)};
    for (const std::filesystem::path file : check.Project().Files("content/animations", ".anim")) {
        const std::string name = file.lexically_relative("content/animations").replace_extension();
        check.Attempt(file.string(), [&] { Engine::AnimationLibrary::Current().Verify(name); });
    }
}

const Registered<Rule> rule{{.Name = "animations", .Run = CheckAnimations}};

}  // namespace
}  // namespace Tools
