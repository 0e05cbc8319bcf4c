/*
 * Builds a template path from the locality, checks that it exists and wraps the loaded template in
 * a resource without a bundle. Progress goes from 0 to 1 around that single read.
 */
#include "world/loading/ResourcesWorldLoader.h"

#include "base/Format.h"
#include "engine/scene/Waits.h"
#include "world/IWorldService.h"

namespace Borea {

Task<std::shared_ptr<WorldResource>> ResourcesWorldLoader::LoadAsync(LocalityType locality,
                                                                     ExpeditionLevelVersion version,
                                                                     IProgressSink* progress) {
    const std::string id = ResourceIdOf(locality, version);
    // A city or special locality is found under "Worlds/Localities/" by its name, a level under
    // "Worlds/", its locality's name and its id.
    const std::string path = Format("{0}/{1}/{2}", _worlds.Stripped() ? "Worlds-Stripped" : "Worlds",
                                    HasOwnContent(locality) ? "Localities" : NameOf(locality), id);
    const auto report = ReportingTo(progress, {ResourceType::Asset, id});
    report(0);
    // Lets the loading screen show before the frame that reads the template.
    co_await NextFrame();
    if (!Template::Exists(path)) throw Error(Format("[ResourcesWorldLoader]: World resource {0} not found.", id));
    const auto resource = std::make_shared<WorldResource>(id, Template::Load(path), nullptr);
    report(1);
    co_return resource;
}

}  // namespace Borea
