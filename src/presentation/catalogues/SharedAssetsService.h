/*
 * Declares the component that serves icons and templates through IAssetsService. It keeps no
 * assets of its own except two fallback images, and finds the rest by name on each call. It
 * registers itself as the single instance when it awakes, so code that reaches it that way must
 * run later.
 */
#pragma once

#include "framework/injection/SingleInstance.h"
#include "presentation/catalogues/IAssetsService.h"

namespace Borea {

/// Finds icons and templates by their names.
class SharedAssetsService final : public Component, public IAssetsService, public SingleInstance<SharedAssetsService> {
public:
    void Describe(Fields& field) override;

    // Unset until Describe has supplied the image.
    Sprite FallbackIcon() const override { return _safeImage; }
    Sprite UpgradeIcon(UpgradeType type, int level) const override;
    Sprite BuildingIcon(BuildingType type, int level) const override;
    Sprite BuildingRepairIcon(BuildingType type, int level) const override;
    Sprite ToolIcon(ToolType type, int level) const override;
    Sprite NpcIcon(const std::string& id, NpcType type) const override;
    Sprite NpcSickIcon(SickType type) const override;
    Sprite EnemyIcon(EnemyType type) const override;
    Sprite LocalityIcon(LocalityType type) const override;
    Sprite HurdleIcon(const std::string& type) const override;
    Sprite SinkIcon(const std::string& id) const override;
    Sprite TransportIcon(TransportType type) const override;
    Sprite BlockerIcon(const std::string& id) const override;
    Sprite PlayerIcon() const override;
    Sprite ShamanAndSmithIcon() const override;

    std::vector<Template> NpcObjects(NpcType type) const override;
    std::vector<Template> EnemyObjects(EnemyType type) const override;
    Template OfferObject(OfferType type) const override;
    Template DropOfferObject() const override;

private:
    void Awake() override { BecomeInstance(*this); }

    // Expects the family with its folder but without a level number, which the catalogue resolves.
    Sprite LevelledIcon(const std::string& family, int level) const;

    Sprite _safeImage;
    // Stands in for people: a settler with neither id nor type, and a missing sickness, player or
    // shaman and smith icon.
    Sprite _npcSafeImage;
};

}  // namespace Borea
