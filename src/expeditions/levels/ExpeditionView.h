#pragma once

#include "model/common/Kinds.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Borea {

/// The "enter" button of the mine, which shows and hides it.
class ExpeditionView final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

private:
    bool OffersExpedition() const;
    Task<> OnClickAsync();

    LocalityType _locality = LocalityType::None;
    Ref<Button> _button;
    Ref<Text> _buttonText;
};

}  // namespace Borea
