#pragma once

#include <string>

#include "model/Model.h"

namespace Borea {

/// A travel sign that a quest makes available.
struct Sign {
    using Builder = RecordBuilder<Sign>;

    std::string Id;
    bool Available = false;

    static void Fields(auto&& field) {
        field("id", &Sign::Id);
        field("available", &Sign::Available);
    }
};

}  // namespace Borea
