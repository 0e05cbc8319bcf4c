#pragma once

#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "support/Game.h"

namespace Borea {

/// The road to the other city is opened for the player, who takes it with the HUD's button, as the game offers it,
/// and is in the other city once this returns.
inline void TakeTheRoadByItsButton(Game& game) {
    auto& user = game.Resolve<IUserService>();
    Properties::Builder properties{*user.Latest()->Properties<Properties>()};
    properties.ParamsIndex = Share(ParamsIndex{.ChangeCityEnabled = true});
    user.UpdateAsync(properties.Build()).Forget();
    game.Wait(0.5);
    game.Tap("HomeHud/Travel");
    game.Wait(1);
    game.WaitUntilLoaded();
}

}  // namespace Borea
