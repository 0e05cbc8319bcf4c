#pragma once

#include "base/Subject.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tarnis {
struct Product;
}  // namespace Tarnis

namespace Borea {

class IOffersService;

/// One offer of the expedition bonus: its title, days, percentage and price. A tap only reports itself.
class ExpeditionOfferView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    Observable<Unit> ClickListener() const { return _onClickSubject; }

    /// Hides itself for an absent product.
    void Render(const Shared<Tarnis::Product>& product);

private:
    void OnInjectComplete() override;

    Ref<Button> _button;
    Ref<Text> _titleText;
    Ref<Text> _daysText;
    Ref<Text> _bonusText;
    Ref<Text> _priceText;
    Service<IOffersService> _offersService;
    Subject<Unit> _onClickSubject;
};

/// The bonus as a whole percentage, truncated: 0.333 gives 33.
int BonusPercent(float bonus);

}  // namespace Borea
