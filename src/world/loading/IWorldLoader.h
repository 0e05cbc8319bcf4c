#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Task.h"
#include "framework/scenes/FluentProgressArgs.h"
#include "framework/scenes/ILoadingService.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "world/loading/WorldResource.h"

namespace Borea {

/// Loads the content of a locality from one kind of place.
class IWorldLoader {
public:
    virtual ~IWorldLoader() = default;

    /// The loader and the sink, which may be null, must outlive the task.
    virtual Task<std::shared_ptr<WorldResource>> LoadAsync(LocalityType locality, ExpeditionLevelVersion version,
                                                           IProgressSink* progress) = 0;
};

/// Whether the locality has one content, named after it, instead of one for each level.
constexpr bool HasOwnContent(LocalityType locality) {
    return IsCity(locality) || IsSpecial(locality);
}

/// The name of the content to load. Throws `ArgumentError` for a configured id that could lead out of its folder.
std::string ResourceIdOf(LocalityType locality, const ExpeditionLevelVersion& version);

/// Passes shares from 0 to 1 on to the sink, if there is one, with notes on what is being loaded.
std::function<void(float)> ReportingTo(IProgressSink* progress, FluentProgressArgs args);

}  // namespace Borea
