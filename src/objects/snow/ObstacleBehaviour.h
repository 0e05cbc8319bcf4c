#pragma once

#include <string>
#include <vector>

#include "model/objects/Obstacle.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class ObstacleCleanerBehaviour;
class ObstacleTileBehaviour;

/// A field of deep snow, which stays pressed wherever it has been pressed. It makes its tiles, and on its own
/// object the trigger by which the character notices it.
class ObstacleBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    const std::string& Id() const { return _id; }
    const std::vector<Ref<ObstacleTileBehaviour>>& Tiles() const { return _tiles; }

    /// Presses the snow in and around the collider: at once, or over that many seconds.
    void SetVertices(const Ref<Collider>& other, float duration);
    /// Replaces `positions` with the points near the collider that still have snow to shovel. True if there are any.
    bool TryIntersected(const Ref<Collider>& other, std::vector<Vector3>& positions) const;

private:
    void OnInitialized() override;
    void LateUpdate() override;

    Shared<Obstacle> Record() const;
    List<ObstacleIndex> Indices() const;
    Task<> PressAsync(Ref<Collider> other, float duration);
    void Render(const Ref<Collider>& other, float fraction);
    /// Stores the record with the present heights.
    void Save(const Shared<Obstacle>& obstacle);

    void OnTypeUpdated(ObstacleType type);
    void OnCleanUpdated(const Shared<Obstacle>& obstacle);
    void ApplyAvalanche();
    void RunCleaners(ObstacleType type);

    std::string _id;
    std::vector<Ref<ObstacleCleanerBehaviour>> _cleaners;
    std::vector<Ref<ObstacleTileBehaviour>> _tiles;
    Subscription _saveTimer;
};

}  // namespace Borea
