#pragma once

namespace Borea {

/// How many blocks stand for the ice that is carried.
struct IceStackRules {
    /// Units of ice to a block.
    float RenderMultiplier = 1;
    /// The most blocks shown.
    int RenderAmount = 0;

    /// The height of a stack that is built afresh.
    int BlocksFor(int carried) const;
    /// Whether a block that is taken stays on the stack. `carried` does not count it yet.
    bool Joins(int carried, int blocks) const;
    /// Whether a unit that is delivered takes the top block along. `carried` no longer counts it.
    bool Leaves(int carried, int blocks) const;
};

}  // namespace Borea
