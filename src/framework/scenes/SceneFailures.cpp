/*
 * Turns a failed opening into a false result, after undoing what is left of it, logging it and
 * showing the alert.
 */
#include "framework/scenes/SceneFailures.h"

#include "framework/injection/UnsafeContextContainer.h"
#include "framework/scenes/IScenesService.h"
#include "framework/scenes/LoadingRendererBehaviour.h"

namespace Tarnis {

Task<bool> OpenOrAlertAsync(Task<> opening) {
    const std::exception_ptr failure = co_await opening.Settled();
    if (!failure) co_return true;

    // The lock tells whether anything needs undoing: a failing entry, or a scene that didn't load,
    // has already released it.
    IScenesService& scenes = UnsafeContextContainer::Instance().UnsafeContextInstance().Scenes();
    // Before the alert opens, since recovering closes it.
    if (scenes.IsLocked()) co_await scenes.RecoverAsync(failure);
    ShowFatalError(failure);
    co_return false;
}

void ShowFatalError(const std::exception_ptr& failure) {
    Console::Error(Describe(failure));
    LoadingRendererBehaviour::Instance()->RenderException(failure);
}

}  // namespace Tarnis
