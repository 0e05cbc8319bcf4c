#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace Engine {

/// On a HUD's canvas: the pieces of interface that float over the world keep clear of what it shows, its cards,
/// buttons and counters.
class KeptClear final : public Component {};

/// On a picture of a HUD that is only light, the rays behind a medal say: what floats over the world may lie over it
/// as over a glow on the glass.
class SeenThrough final : public Component {};

/// On a column of a HUD whose buttons come and go, an offer's say: a piece over the world that `holds` keeps clear of
/// all that the column may fill, from where it starts to the screen's edge the way it grows, whatever it holds now and
/// while it is switched off. So a button coming or going in it moves no such piece, and none lies where one may come.
class KeptClearColumn final : public Component {
public:
    /// The pixels that it may fill, if its HUD is up.
    std::optional<Rect> Reach() const;

private:
    void OnEnable() override;
};

/// What every HUD's columns may fill.
std::vector<Rect> HudColumnReaches();

}  // namespace Engine
