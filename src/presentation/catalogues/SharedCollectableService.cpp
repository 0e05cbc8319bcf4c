/*
 * Turns a collectable's type into an asset name inside a fixed folder and looks up what is stored
 * under that name. Sprites are asked of Sprite directly, while templates go through one helper to
 * the catalogue that is current at the time of the call.
 */
#include "presentation/catalogues/SharedCollectableService.h"

#include "base/Format.h"
#include "presentation/catalogues/AssetCatalogue.h"

namespace Borea {
namespace {

Template TemplateOf(std::string_view folder, const auto& name) {
    return AssetCatalogue::Current().FindTemplate(AssetName(folder, name));
}

}  // namespace

Sprite SharedCollectableService::FindSprite(CollectableType type) const {
    return Sprite::Find(AssetName(SpriteFolders::Items, type));
}

// The index follows the type's name after a hyphen, so index 2 asks for a name that ends in "-2".
Sprite SharedCollectableService::FindShopSprite(CollectableType type, int index) const {
    return Sprite::Find(Format("{0}-{1}", AssetName(SpriteFolders::Shop, type), index));
}

Template SharedCollectableService::FindObject(CollectableType type) const {
    return TemplateOf(TemplateFolders::Items, type);
}

Template SharedCollectableService::FindDropObject(CollectableType type) const {
    return TemplateOf(TemplateFolders::Drops, type);
}

Template SharedCollectableService::FindOfferObject(CollectableType type) const {
    return TemplateOf(TemplateFolders::OfferItems, type);
}

// A type without a source template of its own gets the one named "Default" from the same folder.
Template SharedCollectableService::FindSource(CollectableType type) const {
    const Template own = TemplateOf(TemplateFolders::Sources, type);
    return own ? own : TemplateOf(TemplateFolders::Sources, "Default");
}

}  // namespace Borea
