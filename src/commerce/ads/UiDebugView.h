#pragma once

#include <string>

#include "model/user/IUserService.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Tarnis {
class IAdsAfterDelayService;
}  // namespace Tarnis

namespace Borea {

class AdOffersBehaviour;

/// The HUDs' debug text: the quest and the advert timers. A released build switches it off.
class UiDebugView final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    /// Shows the seconds to an advert offer running down.
    Task<> CountDownAsync(std::string name, float seconds);

private:
    void OnInitialized() override;
    void RenderQuest(const std::string& questId);
    void RenderUser(const Shared<IReadOnlyUser>& user);

    Ref<Text> _adsText;
    Ref<Text> _currentQuestText;
    Ref<Text> _offersText;
    Ref<SceneObject> _offersLayout;
    Ref<AdOffersBehaviour> _adOffersBehaviour;
    /// Counts the countdowns started, so that an older one stops when a newer one begins.
    int _countdowns = 0;
    Service<IAdsAfterDelayService> _adsAfterDelayService;
};

}  // namespace Borea
