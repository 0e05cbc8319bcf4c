/*
 * Turns trigger contacts around the character into events, and decides what it works on. The enter
 * and exit handlers fill one list per kind of target. StateUpdate runs on a short interval, reads
 * those lists together with the character's tools, and reports the first group that qualifies, or
 * the default. Two lingers carry over from tick to tick and keep the bow or shovel in use briefly
 * after its last contact. Tools, pickups, ladders and sinks bypass the lists and are reported
 * straight from the body handlers.
 */
#include "character/sensing/CharacterPhysicsBehaviour.h"

#include "character/CharacterRules.h"
#include "character/movement/CharacterMovementBehaviour.h"
#include "character/pickups/CollectableBehaviour.h"
#include "character/sensing/Targets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "objects/ice/AufeisBehaviour.h"
#include "objects/sinks/SinkBehaviour.h"
#include "objects/sinks/SinkColliderBehaviour.h"
#include "objects/snow/ObstacleBehaviour.h"
#include "objects/sources/ToolBehaviour.h"
#include "objects/triggers/LadderBehaviour.h"

namespace Borea {
namespace {

using Self = CharacterPhysicsBehaviour;

/// Shorter than any frame.
constexpr double UpdateInterval = 0.001;
/// Seconds for which the shovel stays out after its last contact.
constexpr float ObstacleDelay = 0.35f;
constexpr float AufeisDelay = 0.35f;
constexpr std::string_view FireTag = "Fire";

}  // namespace

// Lasts while the summed time is below `duration`: with 0.35 and frames of 0.1 seconds, three
// calls return true and the fourth, at 0.4, ends it. A linger that is not active counts nothing.
bool CharacterPhysicsBehaviour::Linger::Step(float duration) {
    if (Active) Delay += GameTime().Delta;
    Active = Active && Delay < duration;
    return Active;
}

void CharacterPhysicsBehaviour::Describe(Fields& field) {
    field("movement", _movementBehaviour);
    field("characterCollider", _characterCollider);
    field("characterSmallCollider", _characterSmallCollider);
    field("pickAreaCollider", _pickAreaCollider);
    field("bowAreaCollider", _bowAreaCollider);
    field("shovelAreaCollider", _shovelAreaCollider);
    field("shovelTargetCollider", _shovelTargetCollider);
    field("shovelBigAreaCollider", _shovelBigAreaCollider);
}

void CharacterPhysicsBehaviour::OnInjectComplete() {
    _bowDelayTarget = CharacterRules::ParamsOf(*this)->Values->Default->BowAreaHidingDelaySeconds;
    Interval(UpdateInterval).Subscribe(this, &Self::StateUpdate);

    Watch(_characterCollider, &Self::OnBodyEnter, &Self::OnBodyExit);
    Watch(_characterSmallCollider, &Self::OnSmallBodyEnter, &Self::OnSmallBodyExit);
    Watch(_shovelAreaCollider, &Self::OnShovelAreaEnter, &Self::OnShovelAreaExit);
    Watch(_shovelBigAreaCollider, &Self::OnShovelBigAreaEnter, &Self::OnShovelBigAreaExit);
    Watch(_pickAreaCollider, &Self::OnPickAreaEnter, &Self::OnPickAreaExit);
    Watch(_bowAreaCollider, &Self::OnBowAreaEnter, &Self::OnBowAreaExit);
    // An exit, a kill, a disabled object and Clear all end in this one handler, so an enemy's
    // marks are taken off in each case.
    _enemies.RemovedListener().Subscribe(this, &Self::OnEnemyRemoved);
}

// Disabled areas hear no exits, and enter everything anew when they come back.
void CharacterPhysicsBehaviour::OnDisable() {
    // Clear removes the targets one by one, so OnEnemyRemoved still runs for each enemy.
    _enemies.Clear();
    _holes.Clear();
    _hurdles.Clear();
    _aufeises.Clear();
    _obstacles.Clear();
    // The member is emptied before the first cancel, so nothing that a cancel sets off can change
    // the map being walked.
    for (const auto& [collider, wait] : std::exchange(_sinkWaits, {})) wait.Cancel();
}

void CharacterPhysicsBehaviour::Watch(const Ref<Collider>& area, void (Self::*onEnter)(SceneObject&),
                                      void (Self::*onExit)(SceneObject&)) {
    const auto tell = [this](auto handler) {
        return [this, handler](const Ref<Collider>& other) {
            // An event without a live collider is dropped. The handlers get the collider's owner,
            // so they find only components on that very object.
            if (other) (this->*handler)(other->Owner());
        };
    };
    area->TriggerEnterListener().Subscribe(this, tell(onEnter));
    area->TriggerExitListener().Subscribe(this, tell(onExit));
}

void CharacterPhysicsBehaviour::StateUpdate() {
    const Shared<Character> character = State()->Character;
    // Without a character only the default is reported; the lists and lingers stay as they are.
    if (!character) return _onDefault.OnNext();

    // The order of the branches is the priority. The ice and snow checks also advance the shovel
    // linger, so calling them a second time in one tick would count the frame twice.
    if (HasAnyEnemies(*character)) {
        _bowLinger.Restart();
        _shovelLinger = {};
        _onEnemies.OnNext(_enemies.Items());
    } else if (HasAnyHoles(*character)) {
        _bowLinger = _shovelLinger = {};
        _onHoles.OnNext(_holes.Items());
    } else if (HasAnyHurdles(*character)) {
        _bowLinger = _shovelLinger = {};
        _onHurdles.OnNext(_hurdles.Items());
    } else if (HasAnyAufeises(*character)) {
        // The shovel linger is left alone here and for snow, since the check that led here has
        // just restarted or stepped it.
        _bowLinger = {};
        _onAufeises.OnNext(_aufeises.Items());
    } else if (HasAnyObstacle(*character)) {
        _bowLinger = {};
        _onObstacles.OnNext(_obstacles.Items());
    } else if (_bowLinger.Step(_bowDelayTarget)) {
        // Reached only when nothing else is to be done, so the bow stays in use for the delay
        // after the last enemy. Work in one of the four branches above cuts that short by
        // resetting the linger.
        _shovelLinger = {};
        _onEnemies.OnNext(_enemies.Items());
    } else {
        _onDefault.OnNext();
    }
}

bool CharacterPhysicsBehaviour::HasAnyEnemies(const Character& character) const {
    return !_enemies.Items().empty() && character.HasTool(ToolType::Bow);
}

bool CharacterPhysicsBehaviour::HasAnyHoles(const Character& character) const {
    // Completing a hole does not take it off the list, so at least one unfinished hole is needed.
    // An empty list gives false too.
    return !_movementBehaviour->Walking() && character.HasTool(ToolType::DigShovel) &&
           !All(_holes.Items(), &IHoleTarget::Completed);
}

bool CharacterPhysicsBehaviour::HasAnyHurdles(const Character& character) const {
    const auto hasItsTool = [&](const Ref<HurdleBehaviour>& hurdle) { return character.HasTool(hurdle->ToolType()); };
    // One hurdle with its tool at hand is enough, and the whole list is then reported, including
    // hurdles whose tool is missing.
    return !_movementBehaviour->Walking() && Any(_hurdles.Items(), hasItsTool);
}

bool CharacterPhysicsBehaviour::HasAnyAufeises(const Character& character) {
    if (_aufeises.Items().empty() || !character.HasTool(ToolType::Shovel)) return false;
    const int carried = CompositeCollectable{character.Collectables}.Safe(CollectableType::Aufeis);
    const bool hasRoom = carried < CharacterRules::IceLimit(*CharacterRules::ParamsOf(*this));
    const auto isTouched = [this](const Ref<AufeisBehaviour>& ice) {
        return ice->TryIntersected(_shovelBigAreaCollider);
    };

    // A full load or a lost contact does not end the work at once: the linger from the last good
    // contact runs down first. With a limit of 10, carrying 9 leaves room and carrying 10 does
    // not.
    if (!hasRoom || !Any(_aufeises.Items(), isTouched)) return _shovelLinger.Step(AufeisDelay);
    _shovelLinger.Restart();
    return true;
}

bool CharacterPhysicsBehaviour::HasAnyObstacle(const Character& character) {
    // Held by value, so a change of the member's list during the loop, say through a listener of
    // the shovel effect, does not disturb the walk.
    const List<Ref<ObstacleBehaviour>> obstacles = _obstacles.Items();
    if (obstacles.empty() || !character.HasTool(ToolType::Shovel)) return false;

    bool isHit = false;
    std::vector<Vector3> points;
    for (const Ref<ObstacleBehaviour>& snow : obstacles) {
        // The character presses the snow whether or not the shovel hits. The shovel's own press
        // comes after the test, so that it does not flatten the snow that the test looks for.
        snow->SetVertices(_characterSmallCollider, 0);
        if (!snow->TryIntersected(_shovelAreaCollider, points)) continue;
        _onShovelEffect.OnNext(points);
        snow->SetVertices(_shovelTargetCollider, 0);
        isHit = true;
    }

    if (!isHit) return _shovelLinger.Step(ObstacleDelay);
    _shovelLinger.Restart();
    return true;
}

void CharacterPhysicsBehaviour::OnBodyEnter(SceneObject& other) {
    // A sink's trigger ends the handling here; other components on the same object are not looked
    // at.
    if (const auto sink = other.GetComponent<SinkColliderBehaviour>()) return EnterSinkAsync(sink).Forget();
    if (const auto tool = other.GetComponent<ToolBehaviour>()) _onTool.OnNext(tool);
    if (const auto item = other.GetComponent<CollectableBehaviour>()) _onCollectable.OnNext(item);
    if (const auto ladder = other.GetComponent<LadderBehaviour>()) _onLadder.OnNext(ladder);
}

void CharacterPhysicsBehaviour::OnBodyExit(SceneObject& other) {
    if (const auto collider = other.GetComponent<SinkColliderBehaviour>()) {
        // A wait that is still filed means that the entry was never reported, so it is cancelled
        // without reporting an exit. Otherwise the exit is reported, provided the sink still
        // exists.
        if (auto wait = _sinkWaits.extract(collider)) {
            wait.mapped().Cancel();
        } else if (collider->Sink()) {
            _onSink.OnNext({collider->Sink(), false});
        }
    }
    if (other.GetComponent<LadderBehaviour>()) _onLadder.OnNext(nullptr);
}

Task<> CharacterPhysicsBehaviour::EnterSinkAsync(Ref<SinkColliderBehaviour> collider) {
    // The wait is filed under its collider so that OnBodyExit and OnDisable can cancel it. It also
    // ends when the collider is destroyed, and then nothing is reported.
    co_await WaitUntil([collider] { return !collider || collider->Sink(); }, _sinkWaits[collider].Restart());
    // Erased before the report, so that a later exit finds no wait and is reported as leaving.
    _sinkWaits.erase(collider);
    if (collider) _onSink.OnNext({collider->Sink(), true});
}

void CharacterPhysicsBehaviour::OnSmallBodyEnter(SceneObject& other) {
    // Sampled on entry only: a fire that is lit or goes out later leaves the value alone until the
    // next entry or exit.
    if (other.Tag() == FireTag) _nearBonfire.SetValue(CharacterRules::IsBonfireLit(*State()));
}

void CharacterPhysicsBehaviour::OnSmallBodyExit(SceneObject& other) {
    if (other.Tag() == FireTag) _nearBonfire.SetValue(false);
}

void CharacterPhysicsBehaviour::OnShovelAreaEnter(SceneObject& other) {
    if (const auto snow = other.GetComponent<ObstacleBehaviour>()) _obstacles.Add(snow, other);
}

void CharacterPhysicsBehaviour::OnShovelAreaExit(SceneObject& other) {
    _obstacles.Remove(other.GetComponent<ObstacleBehaviour>());
}

void CharacterPhysicsBehaviour::OnShovelBigAreaEnter(SceneObject& other) {
    const auto ice = other.GetComponent<AufeisBehaviour>();
    // Add gives null for an id already held, so each field is subscribed to once, and the link
    // ends when the field leaves the list.
    if (SubscriptionGroup* links = ice ? _aufeises.Add(ice, other) : nullptr) {
        links->Add(ice->HurdleListener().Subscribe(
            [this](const Ref<AufeisHurdleBehaviour>& block) { _onAufeisHurdle.OnNext(block); }));
    }
}

void CharacterPhysicsBehaviour::OnShovelBigAreaExit(SceneObject& other) {
    _aufeises.Remove(other.GetComponent<AufeisBehaviour>());
}

void CharacterPhysicsBehaviour::OnPickAreaEnter(SceneObject& other) {
    const auto hurdle = other.GetComponent<HurdleBehaviour>();
    if (SubscriptionGroup* links = hurdle ? _hurdles.Add(hurdle, other) : nullptr) {
        // Takes the hurdle off as soon as it reports its destruction, without waiting for an exit
        // from the area.
        links->Add(hurdle->DestroyListener().Subscribe([this, hurdle] { _hurdles.Remove(hurdle); }));
    }
    if (const auto hole = other.GetComponent<IHoleTarget>()) _holes.Add(hole, other);
}

void CharacterPhysicsBehaviour::OnPickAreaExit(SceneObject& other) {
    _hurdles.Remove(other.GetComponent<HurdleBehaviour>());
    _holes.Remove(other.GetComponent<IHoleTarget>());
}

void CharacterPhysicsBehaviour::OnBowAreaEnter(SceneObject& other) {
    const auto enemy = other.GetComponent<IEnemyTarget>();
    if (SubscriptionGroup* links = enemy ? _enemies.Add(enemy, other) : nullptr) {
        links->Add(enemy->KillListener().Subscribe([this, enemy] { _enemies.Remove(enemy); }));
    }
}

void CharacterPhysicsBehaviour::OnBowAreaExit(SceneObject& other) {
    _enemies.Remove(other.GetComponent<IEnemyTarget>());
}

void CharacterPhysicsBehaviour::OnEnemyRemoved(const Ref<IEnemyTarget>& enemy) {
    if (enemy) {
        enemy->SetTarget(false);
        enemy->SetNear(false);
    }
    // Without a bow the report would only bring out a bow that the character does not have.
    const Shared<Character> character = State()->Character;
    const bool isShooting = IsActiveAndEnabled() && character && character->HasTool(ToolType::Bow);
    // Reports the emptied list at once, ahead of the next StateUpdate.
    if (isShooting && _enemies.Items().empty()) _onEnemies.OnNext(_enemies.Items());
}

}  // namespace Borea
