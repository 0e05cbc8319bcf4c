#pragma once

#include "ui/widgets/ButtonView.h"
#include "ui/widgets/WorldViews.h"

namespace Borea {

/// The button over the archaeologist's tent. Its template starts inactive.
class ArchaeologicalTentView final : public ButtonView {
public:
    void SetActive(bool isActive) { SetShown(Owner(), isActive); }
};

}  // namespace Borea
