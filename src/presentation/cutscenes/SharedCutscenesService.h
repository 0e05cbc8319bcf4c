#pragma once

#include "framework/injection/SingleInstance.h"
#include "model/settlers/NpcType.h"
#include "presentation/cutscenes/CutsceneLibrary.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/render/RenderServiceContext.h"

namespace Tarnis {
class IAdsAfterDelayService;
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class IRenderService;
class IWorldService;

/// Drops a cutscene into the world, plays it and removes it. However it ends, the game gets its HUD and camera back.
class SharedCutscenesService final : public Component,
                                     public ICutscenesService,
                                     public SingleInstance<SharedCutscenesService> {
public:
    static inline const CutsceneId IntroduceCutscene{"introduce"};
    /// The banner's lock while a cutscene plays: nothing of an advert lies over the story.
    static constexpr char LockBannerId[] = "Cutscene";

    void ApplyContext(IContext& context) { _context = context; }
    void ApplyWorldService(IWorldService& worldService) { _worldService = worldService; }
    void ApplyRenderServices(IRenderService& renderService) { _renderService = renderService; }
    void ApplyAudioService(IMultiChannelAudioService& audioService) { _audioService = audioService; }
    void ApplyAdsAfterDelay(IAdsAfterDelayService& adsAfterDelay) { _adsAfterDelay = adsAfterDelay; }
    void ApplyRenderContext(Shared<RenderServiceContext> context) override { _renderContext = std::move(context); }

    const ReactiveProperty<bool>& PlayingProperty() const override { return _playing; }
    const ReactiveProperty<std::string>& PlayedProperty() const override { return _played; }
    const ReactiveProperty<Ref<Camera>>& CameraProperty() const override { return _camera; }

    Task<> PlayAsync(std::string id, bool track) override;
    Task<> PlayIntroduceAsync(BuildingType buildingType) override;

private:
    void Awake() override { BecomeInstance(*this); }
    void OnDestroy() override;

    Task<> ShowStoryAsync(Ref<CutsceneBehaviour> cutscene, std::string id, bool track);
    Task<> ShowIntroductionAsync(Ref<CutsceneBehaviour> cutscene, Ref<SceneObject> building, NpcType settler);
    NpcType SettlerOf(BuildingType buildingType) const;
    Task<Ref<SceneObject>> FindBuildingAsync(BuildingType buildingType);

    /// Announces the cutscene and closes the screens.
    Task<> BeginAsync();
    /// Wakes the cutscene and hides the HUD.
    Task<> RevealAsync(Ref<CutsceneBehaviour> cutscene);
    /// Waits for the show and removes the cutscene, whatever happened. Gives the show's failure.
    Task<std::exception_ptr> EndAfterAsync(Task<> show, Ref<CutsceneBehaviour> cutscene);

    void StartSound(CutsceneBehaviour& cutscene);
    void AnimateLevels(float music, float sounds);
    void SetBannerLocked(bool locked);
    Task<> SetHudEnabledAsync(bool isEnabled);
    Task<> RecordPlayedAsync(std::string id);

    CutsceneLibrary _cutscenes;
    Service<IMultiChannelAudioService> _audioService;
    Service<IAdsAfterDelayService> _adsAfterDelay;
    Service<IContext> _context;
    Service<IWorldService> _worldService;
    Service<IRenderService> _renderService;
    Shared<RenderServiceContext> _renderContext = Share(RenderServiceContext{});
    ReactiveProperty<bool> _playing;
    ReactiveProperty<std::string> _played;
    ReactiveProperty<Ref<Camera>> _camera;
};

}  // namespace Borea
