#pragma once

#include "base/Subject.h"
#include "model/collectables/Collectable.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IBoosterService;
class IVirtualTimeService;
class IWorldService;

/// The HUD button of the speed potion: how many the player holds and how long the one drunk lasts.
class BoosterSpeedView final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    /// Each press while the player holds a potion: the HUD drinks one.
    Observable<> ClickListener() const { return _onClickSubject; }

private:
    void OnInitialized() override;

    void OnUpdate();
    void RenderPointer();
    void OnIntervalLoop();
    Task<> OnButtonClick();
    int PotionAmount() const;

    Ref<Button> _button;
    Ref<Text> _amountText;
    /// What holds the amount; it shows only while there is a potion to count.
    Ref<SceneObject> _badge;
    Ref<SceneObject> _pointer;
    Ref<Image> _progressFill;
    Ref<Text> _progressText;
    Service<IWorldService> _worldService;
    Service<IVirtualTimeService> _timeService;
    Service<IBoosterService> _boosterService;

    ReactiveProperty<std::string> _questProperty;
    ReactiveProperty<Shared<Collectable>> _collectableProperty;
    Subject<> _onClickSubject;
};

}  // namespace Borea
