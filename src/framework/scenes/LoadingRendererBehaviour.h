#pragma once

#include <exception>
#include <string>

#include "base/Container.h"
#include "base/Service.h"
#include "framework/context/IContext.h"
#include "framework/injection/SingleInstance.h"
#include "framework/scenes/ILoadingRenderer.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Tarnis {

struct SystemAlertOverlayContext;

/// The loading screen, from which the alerts that end the game are also opened.
class LoadingRendererBehaviour final : public Component,
                                       public ILoadingRenderer,
                                       public SingleInstance<LoadingRendererBehaviour> {
public:
    void Describe(Fields& field) override;

    /// Takes the context, which everything but `Report` needs.
    void Initialize(Container& container);

    /// The banner's lock while it is shown.
    static constexpr char LockBannerId[] = "LoadingScreen";

    bool IsShown() const { return _parentLayout->ActiveSelf(); }
    void Enable(const ISceneReference* scene) override;
    void Disable(const ISceneReference* scene) override;
    void Report(const FluentProgress& progress) override;

    void RenderException(std::exception_ptr failure);
    /// Asks the player to update the game.
    void RequestUpdate();

private:
    void Awake() override;

    void ShowProgress(const FluentProgress& progress);
    std::string NoticeFor(const FluentProgress& progress) const;
    std::string VersionLine() const;
    void OpenAlert(SystemAlertOverlayContext alert);
    void CloseAlert();
    /// While it is shown, no banner lies over it; before the game's services are up there is none to hide.
    void SetBannerLocked(bool locked);

    Ref<SceneObject> _parentLayout;
    Ref<Slider> _loadingSlider;
    Ref<Text> _sliderValueText;
    Ref<Text> _loadingText;
    Ref<Text> _versionText;
    Service<IContext> _context;
    Container* _container = nullptr;
};

}  // namespace Tarnis
