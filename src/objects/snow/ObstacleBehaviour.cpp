/*
 * Keeps one snow field in step between its tiles, which hold the live heights, and its record in
 * the world. Presses pass through `Render` to the tiles, and the changed heights reach the record
 * after a short delay. In the other direction, the observed type of the record switches the field
 * on or off, loads the saved heights or starts an avalanche. Tiles must exist before any of this,
 * so they are laid while the fields are read.
 */
#include "objects/snow/ObstacleBehaviour.h"

#include "base/Sequences.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "model/actions/ObjectActions.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "objects/snow/ObstacleCleanerBehaviour.h"
#include "objects/snow/ObstacleTileBehaviour.h"
#include "objects/snow/SnowField.h"

namespace Borea {
namespace {

/// Seconds between the steps of a gradual press.
constexpr float UpdateInterval = 0.01f;
/// Seconds from the last change to its dispatch.
constexpr double ApplyDelay = 0.1;

/// None for a collider that is missing, switched off or shrunk to nothing.
std::optional<CollisionShape> ShapeOf(const Ref<Collider>& collider) {
    if (!collider || !collider->IsActiveAndEnabled()) return std::nullopt;
    CollisionShape shape = collider->Shape();
    return ShapeMath::IsCollapsed(shape) ? std::nullopt : std::optional(std::move(shape));
}

// Reaches a metre beyond the extent on each side and from the ground to twice the depth: with a
// depth of 0.5, from 0 to 1.
void AddTrigger(SceneObject& object, const SnowField& field) {
    const Rect extent = field.Area.Extent();
    const auto trigger = object.AddComponent<BoxCollider>();
    trigger->SetTrigger(true);
    trigger->SetCenter({extent.Center().X, field.Depth, extent.Center().Y});
    trigger->SetSize({extent.Width + 2, field.Depth * 2, extent.Height + 2});
}

}  // namespace

void ObstacleBehaviour::Describe(Fields& field) {
    SnowField snow;
    field.Required("id", _id);
    field("cleaners", _cleaners);
    snow.Describe(field);
    if (!field.IsReading()) return;

    _tiles = snow.LayTiles(Owner());
    AddTrigger(Owner(), snow);
}

void ObstacleBehaviour::SetVertices(const Ref<Collider>& other, float duration) {
    duration > 0 ? PressAsync(other, duration).Forget() : Render(other, 1);
}

bool ObstacleBehaviour::TryIntersected(const Ref<Collider>& other, std::vector<Vector3>& positions) const {
    positions.clear();
    const auto shape = ShapeOf(other);
    if (!shape || !IsActiveAndEnabled()) return false;

    // Spares tiles out of the collider's reach the walk over their vertices.
    const Bounds bounds = ShapeMath::BoundsOf(*shape);
    for (const auto& tile : _tiles) {
        if (tile->Bounds().Intersects(bounds)) tile->CollectSnow(*shape, positions);
    }
    return !positions.empty();
}

void ObstacleBehaviour::OnInitialized() {
    // Added first, since the field is switched off while it has no record.
    if (!Record())
        Dispatch(ObstacleAdded{Share(Obstacle{.Id = _id, .Type = ObstacleType::Base, .Indices = Indices()})});
    Observe([this](const World& world) {
        return OrBlank(FirstOrDefault(world.Obstacles, HasId(_id))).Type;
    }).Subscribe(this, &ObstacleBehaviour::OnTypeUpdated);
    OnCleanUpdated(Record());
}

// However many presses a frame brings, a changed tile is rebuilt once; unchanged ones return at
// once.
void ObstacleBehaviour::LateUpdate() {
    for (const auto& tile : _tiles) tile->Redraw();
}

// Null before initialization, and while the world holds no obstacle with this id.
Shared<Obstacle> ObstacleBehaviour::Record() const {
    return Initialized() ? FirstOrDefault(State()->Obstacles, HasId(_id)) : nullptr;
}

List<ObstacleIndex> ObstacleBehaviour::Indices() const {
    return Map(_tiles, &ObstacleTileBehaviour::Index);
}

// Tiles press from their current heights, so the fractions compound. Over 0.05 seconds they begin
// 0, 0.2, 0.4, which leaves 0.8 * 0.6 = 0.48 of the way after the third. The shape is read anew at
// each step, so a moving collider presses where it is by then.
Task<> ObstacleBehaviour::PressAsync(Ref<Collider> other, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += UpdateInterval) {
        Render(other, elapsed / duration);
        co_await Delay(UpdateInterval, DestroyToken());
    }
}

void ObstacleBehaviour::Render(const Ref<Collider>& other, float fraction) {
    const auto shape = ShapeOf(other);
    if (!shape || !IsActiveAndEnabled()) return;

    bool moved = false;
    for (const auto& tile : _tiles) moved |= tile->Press(*shape, fraction);
    if (!moved) return;
    // Restarting the timer merges a run of presses into one save. The record is fetched when the
    // timer fires, so that newer changes to its other members are kept.
    _saveTimer.Dispose();
    _saveTimer = Timer(ApplyDelay).Subscribe(this, [this] { Save(Record()); });
}

void ObstacleBehaviour::Save(const Shared<Obstacle>& obstacle) {
    if (obstacle) Dispatch(ObstacleUpdated{With(obstacle, &Obstacle::Indices, Indices())});
}

void ObstacleBehaviour::OnTypeUpdated(ObstacleType type) {
    // Must come before the cleaners run, as `Render` ignores presses while the field is inactive.
    Owner().SetActive(type == ObstacleType::Base || type == ObstacleType::Avalanche);
    if (type == ObstacleType::Avalanche) ApplyAvalanche();
    if (type != ObstacleType::Base) return;

    const Shared<Obstacle> obstacle = Record();
    for (const auto& index : obstacle->Indices) {
        // Saved points without a tile are skipped, and tiles without saved points keep their
        // heights.
        if (const auto tile = FirstOrDefault(_tiles, Where(&ObstacleTileBehaviour::Id, index->Id))) {
            tile->SetPoints(index->Points);
        }
    }
}

void ObstacleBehaviour::OnCleanUpdated(const Shared<Obstacle>& obstacle) {
    if (!obstacle || !obstacle->Clean) return;
    RunCleaners(ObstacleType::Base);
    // Stores the cleared flag together with the new heights, so that one request cleans once.
    Save(With(obstacle, &Obstacle::Clean, false));
}

void ObstacleBehaviour::ApplyAvalanche() {
    // Refilling after the cleaners would wipe out their footprints.
    for (const auto& tile : _tiles) tile->Refill();
    RunCleaners(ObstacleType::Avalanche);
    // Going back to `Base` lets a later avalanche register as a change of type.
    Save(With(Record(), &Obstacle::Type, ObstacleType::Base));
}

void ObstacleBehaviour::RunCleaners(ObstacleType type) {
    for (const auto& cleaner : _cleaners) {
        if (cleaner->Type() == type) cleaner->Clean(*this);
    }
}

}  // namespace Borea
