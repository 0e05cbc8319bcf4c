#pragma once

#include "base/Subject.h"
#include "ui/alerts/TappedAdvert.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IBoosterService;
class IOffersUiService;
class IVirtualTimeService;

/// The HUD button of the powerful pickaxe: offered for an advert, then counting down while it lasts.
class BoosterPowerfulView final : public StoreBehaviour {
public:
    /// Seconds before a view with nothing to show looks again.
    static constexpr double RetryDelay = 8;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;

private:
    void OnInitialized() override;
    void OnDestroy() override;

    void OnUpdated();
    void RefreshText();
    void OnIntervalLoop();
    Task<> OnButtonClick();

    Ref<Button> _button;
    Ref<SceneObject> _previewLayout;
    Ref<Text> _damageText;
    Ref<Text> _multiplierText;
    Ref<Text> _adsText;
    Ref<SceneObject> _progressLayout;
    Ref<Image> _progressFill;
    Ref<Text> _progressText;
    Service<IVirtualTimeService> _timeService;
    Service<IBoosterService> _boosterService;
    Service<IOffersUiService> _offersUiService;

    Subscription _disposables;
    ReactiveProperty<std::string> _questProperty;
    ReactiveProperty<int> _levelProperty;
    /// Its advert plays: a second tap in the same frame as the first is that tap again.
    TappedAdvert _advert;
};

}  // namespace Borea
