#pragma once

#include "engine/scene/Fields.h"
#include "framework/Framework.h"

namespace Borea {

/// An author's note of the template that is to take this object's place. It does nothing in the game.
class ReplaceUtil final : public Component {
public:
    void Describe(Fields& field) override {
        field("replacement", _replacement);
        field("offset", _offset);
    }

private:
    Template _replacement;
    Vector3 _offset;
};

}  // namespace Borea
