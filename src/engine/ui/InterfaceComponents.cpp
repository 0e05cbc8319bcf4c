/*
 * Makes the interface's component types known to a ComponentRegistry, in one call that covers the
 * rectangle, the visible widgets, layout, input and the performance graphs. The types are passed
 * as template arguments, which is why their headers are included here while the function's own
 * header needs none. The registry is the only thing changed.
 */
#include "engine/ui/InterfaceComponents.h"

#include "engine/scene/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GroundSprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/effects/CanvasParticles.h"
#include "engine/ui/effects/Shine.h"
#include "engine/ui/input/BackKey.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/PointerArea.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/KeepClear.h"
#include "engine/ui/layout/KeptClear.h"
#include "engine/ui/layout/KeptClearFigure.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/ScreenArea.h"
#include "engine/ui/layout/StaysBelow.h"
#include "engine/ui/layout/StaysInside.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/FrameTimeGraph.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/PerformanceGraph.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace Engine {

// A further component joins by adding its type to one of these lists and its header above.
void RegisterInterfaceComponents(ComponentRegistry& registry) {
    // Templates know this type by a name other than its class's, so the name is spelled out.
    // Changing it would break the templates that say "Rect".
    registry.AddAs<RectTransform>("Rect");
    registry.Add<Canvas, CanvasGroup, Mask, Image, Text, Shine, CanvasParticles>();
    registry.Add<HorizontalLayout, VerticalLayout, GridLayout, ScreenArea, KeepClear, KeptClear, SeenThrough,
                 KeptClearColumn, KeptClearFigure, StaysBelow, StaysInside>();
    registry
        .Add<BackKey, EventSystem, PointerArea, Button, Toggle, Slider, ScrollView, InputField, Dropdown, Joystick>();
    registry.Add<FrameTimeGraph, PerformanceGraph>();
    // A sprite of the interface laid on the ground of the scene.
    registry.Add<GroundSprite>();
}

}  // namespace Engine
