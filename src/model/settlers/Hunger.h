#pragma once

#include "model/Model.h"

namespace Borea {

/// The town's hunger.
struct Hunger {
    using Builder = RecordBuilder<Hunger>;

    bool Enabled = false;
    /// How well fed the town is, from 0 to 1.
    float Value = 0;
    /// Obsolete: only carried over from old saves.
    bool Permanent = false;

    static void Fields(auto&& field) {
        field("enabled", &Hunger::Enabled);
        field("value", &Hunger::Value);
        field("permanent", &Hunger::Permanent);
    }
};

}  // namespace Borea
