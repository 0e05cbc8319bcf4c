/*
 * Gives each hammer a repeating timer while the scaffold is enabled, and moves it to the next
 * point at each tick.
 */
#include "buildings/core/BuildingConstructionBehaviour.h"

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"

namespace Borea {

void BuildingConstructionBehaviour::Describe(Fields& field) {
    field("hammers", _hammersParent);
    field("points", _pointsParent);
    field("enableTime", _enableTime);
}

void BuildingConstructionBehaviour::OnEnable() {
    float period = 0;
    for (const Ref<SceneObject>& hammer : _hammersParent->Children()) {
        // Periods grow by one step per hammer: with 0.5 seconds, three hammers move every 0.5, 1
        // and 1.5 seconds. Each stays hidden until its first tick.
        period += _enableTime;
        hammer->SetActive(false);
        Interval(period).Subscribe(this, [this, hammer] { Enable(*hammer); }).AddTo(_disposables);
    }
}

void BuildingConstructionBehaviour::Enable(SceneObject& hammer) {
    const int points = _pointsParent->ChildCount();
    // Without points there is no place to strike, and the remainder below would divide by zero.
    if (points == 0) return;

    hammer.SetActive(true);
    hammer.SetEulerAngles({0, SharedRandom::Range(0.f, 360.f), 0});
    if (const auto animator = hammer.GetComponent<Animator>()) animator->Play("HammerWork");
    hammer.SetPosition(_pointsParent->Child(_currentPointIndex).Position());
    // The index is shared by the hammers and wraps around: with three points it runs 0, 1, 2, 0.
    _currentPointIndex = (_currentPointIndex + 1) % points;
}

}  // namespace Borea
