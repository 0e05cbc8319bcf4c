#pragma once

#include "framework/Framework.h"

namespace Tarnis {

/// Awaits the opening of a scene and tells whether it succeeded. A failure is logged, undone if the old scene is
/// still there, and shown in the error alert:
///     co_await OpenOrAlertAsync(Scenes().OpenAsync<TransitionLoader>(context));
Task<bool> OpenOrAlertAsync(Task<> opening);

/// Writes a failure that ends the game to the console, and shows it in the error alert.
void ShowFatalError(const std::exception_ptr& failure);

}  // namespace Tarnis
