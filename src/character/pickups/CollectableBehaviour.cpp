/*
 * Keeps a pickup's optional root bobbing from Start until the object is destroyed, and derives the
 * id from the type alone, so two pickups of one type share an id.
 */
#include "character/pickups/CollectableBehaviour.h"

#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Borea {
namespace {

constexpr float MoveAmount = 0.25f;
constexpr float MoveDuration = 1;

}  // namespace

void CollectableBehaviour::Describe(Fields& field) {
    field("type", _type);
    field.Optional("root", _root);
}

std::string CollectableBehaviour::Id() const {
    return ToLowerAscii(NameOf(_type));
}

void CollectableBehaviour::Start() {
    if (!_root) return;
    // Relative to where the root starts: from a local height of 1 it swings between 1 and 1.25,
    // one second each way.
    Tweens::LocalMove(_root, Axis::Y, MoveAmount, MoveDuration)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(EndlessLoops, LoopType::Yoyo);
}

void CollectableBehaviour::OnDestroy() {
    if (_root) Tweens::Kill(_root);
}

}  // namespace Borea
