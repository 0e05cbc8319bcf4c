#pragma once

#include "buildings/views/WorldViews.h"
#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Borea {

/// Says that a building is closed. Its template starts inactive.
class ClosedHintView final : public Component {
public:
    void Show() { SetShown(Owner(), true); }
    void Hide() { SetShown(Owner(), false); }
};

}  // namespace Borea
