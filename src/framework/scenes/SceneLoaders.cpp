/*
 * Logs the launch and saves the storage before the core scene loads.
 */
#include "framework/scenes/SceneLoaders.h"

#include "base/Format.h"
#include "framework/launch/ILaunchService.h"
#include "framework/storage/IBufferedStorageService.h"
#include "model/logger/ILoggerService.h"

namespace Tarnis {

Task<> CoreLoader::OnBeforeLoadAsync(ILoadingRenderer* /*renderer*/) {
    const std::optional<std::string> group = _launch.Group();
    _logger.Info(Format("[Core]: Launching {0}... {1}", _launch.Type(), group ? " in group " + *group : ""));
    // Runs before the scene switch begins loading, so an exception here leaves the old scene in
    // place.
    _storage.Persist();
    return {};
}

}  // namespace Tarnis
