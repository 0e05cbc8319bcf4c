#pragma once

#include <optional>

#include "base/Math.h"
#include "engine/ui/Sprite.h"
#include "framework/Framework.h"
#include "model/store/OfferTypes.h"

namespace Engine {
class Fields;
}

namespace Borea {

/// The colours of an offer's cell.
struct OfferTheme {
    Sprite BackgroundSprite;
    Color HeaderColor;
    Color TimerColor;
    Color PriceColor;
    /// Behind each slot of the contents.
    Color RewardColor;
    Color GlowColor;

    void Describe(Fields& field);
};

/// The theme of one theme type. Without one, the default theme serves.
struct OfferThemeItem {
    OfferThemeType ThemeType{};
    std::optional<Borea::OfferTheme> OfferTheme;

    void Describe(Fields& field);
};

}  // namespace Borea
