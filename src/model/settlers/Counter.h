#pragma once

#include "model/Model.h"

namespace Borea {

/// The counter at which settlers order food.
struct Counter {
    using Builder = RecordBuilder<Counter>;

    bool Available = false;

    static void Fields(auto&& field) { field("available", &Counter::Available); }
};

}  // namespace Borea
