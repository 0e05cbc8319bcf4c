#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

BOREA_ENUM(ScreenPart, Safe, Whole);

/// Anchors its rectangle to the part of the canvas that no notch covers, or to the whole window even beyond the
/// portrait column. Its parent must fill the canvas.
class ScreenArea final : public Widget {
public:
    void Describe(Fields& field) override;

    /// Called by the canvas when the screen has changed.
    void Refresh();

private:
    void OnEnable() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }

    ScreenPart _part = ScreenPart::Safe;
};

}  // namespace Engine
