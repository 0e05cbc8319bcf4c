#pragma once

#include <string>
#include <vector>

#include "engine/scene/templates/Template.h"
#include "engine/ui/Sprite.h"
#include "framework/Framework.h"
#include "model/activities/ActivityType.h"
#include "model/buildings/BuildingType.h"
#include "model/character/Tool.h"
#include "model/common/Kinds.h"
#include "model/enemies/Enemy.h"
#include "model/settlers/NpcType.h"
#include "model/store/OfferTypes.h"

namespace Borea {

/// The icons and templates of everything but collectables. Unless a fallback is named, a miss gives none.
class IAssetsService {
public:
    virtual ~IAssetsService() = default;

    virtual Sprite FallbackIcon() const = 0;

    // The icon of that level, else of the highest, else the fallback.
    virtual Sprite UpgradeIcon(UpgradeType type, int level) const = 0;
    virtual Sprite BuildingIcon(BuildingType type, int level) const = 0;
    virtual Sprite BuildingRepairIcon(BuildingType type, int level) const = 0;
    virtual Sprite ToolIcon(ToolType type, int level) const = 0;

    /// By the id alone (a settler's own portrait), or without one by the type. With neither it is a faceless settler.
    virtual Sprite NpcIcon(const std::string& id, NpcType type) const = 0;
    /// Falls back on the faceless settler.
    virtual Sprite NpcSickIcon(SickType type) const = 0;
    virtual Sprite EnemyIcon(EnemyType type) const = 0;
    virtual Sprite LocalityIcon(LocalityType type) const = 0;
    virtual Sprite HurdleIcon(const std::string& type) const = 0;
    virtual Sprite SinkIcon(const std::string& id) const = 0;
    virtual Sprite TransportIcon(TransportType type) const = 0;
    virtual Sprite BlockerIcon(const std::string& id) const = 0;
    virtual Sprite PlayerIcon() const = 0;
    virtual Sprite ShamanAndSmithIcon() const = 0;

    /// The looks that a kind of settler can have.
    virtual std::vector<Template> NpcObjects(NpcType type) const = 0;
    virtual std::vector<Template> EnemyObjects(EnemyType type) const = 0;
    /// What an offer's stand shows in the world.
    virtual Template OfferObject(OfferType type) const = 0;
    virtual Template DropOfferObject() const = 0;
};

}  // namespace Borea
