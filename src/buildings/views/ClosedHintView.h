#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/Model.h"
#include "ui/widgets/WorldViews.h"

namespace Borea {

/// Says that a building is closed. Its template starts inactive.
class ClosedHintView final : public Component {
public:
    void Show() { SetShown(Owner(), true); }
    void Hide() { SetShown(Owner(), false); }
};

}  // namespace Borea
