/*
 * Picks the configuration address and test group afresh on each call, with an override or launch
 * value ahead of the others.
 */
#include "framework/params/ParamsUrlProvider.h"

#include "framework/context/IEnvironmentService.h"
#include "framework/launch/ILaunchService.h"
#include "framework/velora/IVeloraService.h"
#include "sdk/publisher/PublisherSettings.h"

namespace Borea {

std::string ParamsUrlProvider::RemoteUrl() const {
    const std::string overwritten = _velora.OverwriteParamsUrl().value_or("");
    // The word "default" counts as no override, like an empty or absent value.
    if (!overwritten.empty() && overwritten != "default") return overwritten;
    return Host().empty() ? "" : "https://" + Host() + "/config/borea/settings";
}

std::string ParamsUrlProvider::Group() const {
    const std::string launchGroup = _launch.Group().value_or("");
    // "default" replaces only an absent value; an empty one passes through, and `Group` then adds
    // no header.
    return launchGroup.empty() ? _velora.AbTestGroup().value_or("default") : launchGroup;
}

const std::string& ParamsUrlProvider::Host() const {
    switch (_environment.Type()) {
        case EnvironmentType::Develop: return _settings.DevelopHost;
        case EnvironmentType::Master: return _settings.MasterHost;
        default: throw OutOfRangeError("no settings server for " + NameOf(_environment.Type()));
    }
}

}  // namespace Borea
