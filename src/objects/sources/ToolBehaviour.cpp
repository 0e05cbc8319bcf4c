/*
 * Makes a tool's root bob without end and gives the tool an id made from its type.
 */
#include "objects/sources/ToolBehaviour.h"

#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Borea {
namespace {

constexpr float MoveAmount = 0.25f;
constexpr float MoveDuration = 1;

}  // namespace

void ToolBehaviour::Describe(Fields& field) {
    field.Required("type", _type);
    field("root", _root);
}

std::string ToolBehaviour::Id() const {
    return ToLowerAscii(NameOf(_type));
}

void ToolBehaviour::Start() {
    // Rises by 0.25 from where the root lies in one second and sinks back in the next.
    Tweens::LocalMove(_root, Axis::Y, MoveAmount, MoveDuration)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(EndlessLoops, LoopType::Yoyo);
}

}  // namespace Borea
