/*
 * Builds an asset name from a folder and a type or id, then looks it up in one of two ways. Icons
 * with levels go through the catalogue, which picks the nearest available name, while the others
 * are asked for directly by their exact name. Templates come from the catalogue as well, either as
 * a whole family or as one path. What a miss gives is decided method by method: the general image,
 * the faceless settler or nothing.
 */
#include "presentation/catalogues/SharedAssetsService.h"

#include "base/Text.h"
#include "engine/ui/InterfaceFields.h"
#include "presentation/catalogues/AssetCatalogue.h"

namespace Borea {
namespace {

Sprite IconOf(std::string_view folder, const auto& name) {
    return Sprite::Find(AssetName(folder, name));
}

// Relies on an icon that was not found testing as false.
Sprite Or(const Sprite& icon, const Sprite& alternate) {
    return icon ? icon : alternate;
}

}  // namespace

void SharedAssetsService::Describe(Fields& field) {
    field("safeImage", _safeImage);
    field("npcSafeImage", _npcSafeImage);
}

Sprite SharedAssetsService::LevelledIcon(const std::string& family, int level) const {
    const std::string name = AssetCatalogue::Current().SpriteOfLevel(family, level);
    // An empty name means that the family has no sprite at all, since a missing level is already
    // replaced by the highest.
    return name.empty() ? _safeImage : Sprite::Find(name);
}

Sprite SharedAssetsService::UpgradeIcon(UpgradeType type, int level) const {
    // An upgrade shows the icon of the tool or building it improves, at the same level. Types
    // without a case get the general image.
    switch (type) {
        case UpgradeType::Pickaxe: return ToolIcon(ToolType::Pickaxe, level);
        case UpgradeType::Bow: return ToolIcon(ToolType::Bow, level);
        case UpgradeType::Bonfire: return BuildingIcon(BuildingType::Bonfire, level);
        case UpgradeType::Dormitory: return BuildingIcon(BuildingType::Dormitory, level);
        default: return _safeImage;
    }
}

Sprite SharedAssetsService::BuildingIcon(BuildingType type, int level) const {
    return LevelledIcon(AssetName(SpriteFolders::Buildings, type), level);
}

Sprite SharedAssetsService::BuildingRepairIcon(BuildingType type, int level) const {
    const Sprite whole = BuildingIcon(type, level);
    // The suffix follows the name of the sprite actually found, level included:
    // "buildings/Bonfire-2" leads to "buildings/Bonfire-2-broken". As "broken" is no number, the
    // catalogue keeps such a sprite as a family of its own and does not take it for a level of the
    // building.
    return Or(Sprite::Find(whole.Name() + "-broken"), whole);
}

Sprite SharedAssetsService::ToolIcon(ToolType type, int level) const {
    return LevelledIcon(AssetName(SpriteFolders::Tools, type), level);
}

Sprite SharedAssetsService::NpcIcon(const std::string& id, NpcType type) const {
    using SpriteFolders::Portraits;
    // The id takes precedence, and the type is not tried when its portrait is missing.
    if (!id.empty()) return IconOf(Portraits, id);
    return type == NpcType::None ? _npcSafeImage : IconOf(Portraits, type);
}

Sprite SharedAssetsService::NpcSickIcon(SickType type) const {
    return Or(IconOf(SpriteFolders::Sicknesses, type), _npcSafeImage);
}

Sprite SharedAssetsService::EnemyIcon(EnemyType type) const {
    return IconOf(SpriteFolders::Enemies, type);
}

Sprite SharedAssetsService::LocalityIcon(LocalityType type) const {
    return IconOf(SpriteFolders::Localities, type);
}

Sprite SharedAssetsService::HurdleIcon(const std::string& type) const {
    // Lowered first, so spellings that differ in ASCII case share one icon, and the sprite's file
    // name has to be in lower case. Sinks and blockers do the same.
    return IconOf(SpriteFolders::Hurdles, ToLowerAscii(type));
}

Sprite SharedAssetsService::SinkIcon(const std::string& id) const {
    return IconOf(SpriteFolders::Sinks, ToLowerAscii(id));
}

Sprite SharedAssetsService::TransportIcon(TransportType type) const {
    return IconOf(SpriteFolders::Transports, type);
}

Sprite SharedAssetsService::BlockerIcon(const std::string& id) const {
    return IconOf(SpriteFolders::Blockers, ToLowerAscii(id));
}

Sprite SharedAssetsService::PlayerIcon() const {
    return Or(IconOf(SpriteFolders::Portraits, "Player"), _npcSafeImage);
}

Sprite SharedAssetsService::ShamanAndSmithIcon() const {
    return Or(IconOf(SpriteFolders::Portraits, "ShamanAndSmith"), _npcSafeImage);
}

std::vector<Template> SharedAssetsService::NpcObjects(NpcType type) const {
    // Passes the bare type as the family, so "Name", "Name-1" and "Name-2" come back together as
    // the looks to choose from.
    return AssetCatalogue::Current().TemplateFamily(AssetName(TemplateFolders::Settlers, type));
}

std::vector<Template> SharedAssetsService::EnemyObjects(EnemyType type) const {
    return AssetCatalogue::Current().TemplateFamily(AssetName(TemplateFolders::Enemies, type));
}

Template SharedAssetsService::OfferObject(OfferType type) const {
    // One exact path and not a family, so a numbered variant is not found here.
    return AssetCatalogue::Current().FindTemplate(AssetName(TemplateFolders::Offers, type));
}

Template SharedAssetsService::DropOfferObject() const {
    return AssetCatalogue::Current().FindTemplate(AssetName(TemplateFolders::Offers, "Drop"));
}

}  // namespace Borea
