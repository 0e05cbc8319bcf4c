#pragma once

#include "buildings/views/WorldViews.h"
#include "scene/hud/ButtonView.h"

namespace Borea {

/// The button over the archaeologist's tent. Its template starts inactive.
class ArchaeologicalTentView final : public ButtonView {
public:
    void SetActive(bool isActive) { SetShown(Owner(), isActive); }
};

}  // namespace Borea
