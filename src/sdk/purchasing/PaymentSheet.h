#pragma once

#include "base/Task.h"
#include "engine/scene/Component.h"
#include "sdk/purchasing/PriceTable.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tarnis {

/// The stand-in store's question whether to buy. It slides up over the whole game and says that nothing is charged.
class PaymentSheet final : public Engine::Component {
public:
    /// Shows a new one, which lasts across scene changes until it is closed.
    static Engine::Ref<PaymentSheet> Open(const PriceEntry& entry, const std::string& priceText);

    void Describe(Engine::Fields& field) override;

    /// True for buy and false for cancel. Only the first answer counts.
    Task<bool> AnswerAsync() const { return _answer.Task(); }
    /// Shows for a moment that the payment went through.
    Task<> ShowPaidAsync();
    Task<> CloseAsync();

private:
    void Show(const PriceEntry& entry, const std::string& priceText);
    /// To 0, which is below the screen, or to 1, which is in place.
    void Slide(float shown);

    Engine::Ref<Engine::CanvasGroup> _shade;
    Engine::Ref<Engine::RectTransform> _sheet;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _price;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::Button> _cancelButton;
    Engine::Ref<Engine::SceneObject> _choice;
    Engine::Ref<Engine::SceneObject> _paid;

    CompletionSource<bool> _answer{this};
};

}  // namespace Tarnis
