#pragma once

#include <map>

#include "engine/ui/Sprite.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/Model.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Borea {

BOREA_ENUM(UpgradeDetailsType, None, Radius, People, Soft);

/// One value before and after an upgrade.
class UpgradeDetailsCell final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void Render(UpgradeDetailsType type, float oldValue, float newValue);

    /// Throws `OutOfRangeError` for a type without one.
    Sprite DetailsSprite(UpgradeDetailsType type) const;

private:
    Ref<Text> _titleText;
    Ref<Text> _oldValueText;
    Ref<Text> _newValueText;
    Ref<Image> _iconImage;
    std::map<UpgradeDetailsType, Sprite> _sprites;
};

}  // namespace Borea
