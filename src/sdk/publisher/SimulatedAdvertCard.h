#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "model/Model.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tarnis {

enum class AdvertKind { Interstitial, Rewarded };

/// A full-screen advert that runs for a few seconds, during which game time stands still. Like a real one it lies
/// outside the game's interface, so it reads the pointer itself and can be closed while the event system is off.
class SimulatedAdvertCard final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

    bool IsPlaying() const { return static_cast<bool>(_onClosed); }
    void Play(AdvertKind kind, std::function<void(bool watched)> onClosed);

private:
    void Update() override;

    void ShowProgress();
    /// Whether the pointer has gone down on the close button since the last frame.
    /// A tap on its close button, or the back key, which closes it as the tap does.
    bool TakeClosePress();
    void Close(bool watched);

    Engine::Ref<Engine::Image> _progress;
    Engine::Ref<Engine::Text> _countdown;
    Engine::Ref<Engine::SceneObject> _rewardNotice;
    Engine::Ref<Engine::RectTransform> _closeButton;
    float _interstitialSeconds = 3;
    float _rewardedSeconds = 5;

    std::function<void(bool)> _onClosed;
    float _duration = 0;
    float _elapsed = 0;
    float _gameTimeScale = 1;
    int _pressesSeen = 0;
    int _backPressesSeen = 0;
};

}  // namespace Tarnis
