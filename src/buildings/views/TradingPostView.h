#pragma once

#include "ui/widgets/ButtonView.h"

namespace Borea {

/// The button over the trading post, which its owner shows and hides.
class TradingPostView final : public ButtonView {};

}  // namespace Borea
