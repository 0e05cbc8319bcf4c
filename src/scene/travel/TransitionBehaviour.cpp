/*
 * Adjusts the quality, locks the banner, then opens the core scene and waits for it, with the
 * default world context if none is given.
 */
#include "scene/travel/TransitionBehaviour.h"

#include "framework/ads/IAdsAfterDelayService.h"
#include "framework/scenes/IScenesService.h"
#include "framework/scenes/SceneLoaders.h"
#include "presentation/quality/IQualityService.h"

namespace Borea {

Task<> TransitionBehaviour::LoadSceneAsync(Base::Container* container, std::optional<WorldContext> args) {
    container->Resolve<IQualityService>().AdjustQuality();
    auto& scenes = container->Resolve<IScenesService>();
    auto& ads = container->Resolve<IAdsAfterDelayService>();
    ads.SetBannerLocked(true, LockBannerId);
    // Runs when the coroutine's locals are destroyed, so the banner is unlocked after a failed
    // opening too.
    const Finally unlock([&ads] { ads.SetBannerLocked(false, LockBannerId); });
    co_await scenes.OpenAsync<CoreLoader>(args.value_or(WorldContext::Default()));
}

}  // namespace Borea
