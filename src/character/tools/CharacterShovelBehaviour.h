#pragma once

#include "character/tools/CharacterToolBehaviour.h"

namespace Borea {

/// The snow shovel, which rumbles and leaves lumps while it is pushed. Its own object is level with the feet.
class CharacterShovelBehaviour final : public CharacterToolBehaviour {
public:
    void Describe(Fields& field) override;

    void SetWalking(bool walking) { _isWalking = walking; }
    /// Leaves one lump at one of the points.
    void RenderEffect(const std::vector<Vector3>& points);

private:
    void OnRequested(bool) override { _hapticLoop.Dispose(); }
    void OnSwitched(bool isActive) override;
    void OnLoopImpl();

    Template _snowTemplate;
    bool _isWalking = false;
    /// The lumps that lie about.
    int _currentCount = 0;
    Subscription _hapticLoop;
};

}  // namespace Borea
