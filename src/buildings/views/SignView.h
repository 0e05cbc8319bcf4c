#pragma once

#include "ui/widgets/ButtonView.h"

namespace Borea {

/// The button over a travel sign.
class SignView final : public ButtonView {
public:
    void SetTitle(std::string_view title) { Render(title); }
};

}  // namespace Borea
