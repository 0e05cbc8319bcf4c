#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "presentation/notifications/NotificationView.h"
#include "presentation/render/RenderExtensions.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IRenderService;

/// The notice of a finished upgrade. A tap flies the camera to its building.
class ActivityNotificationView final : public NotificationView {
public:
    struct Data {
        Sprite Icon;
        std::string TextKey;
        FocusTarget FocusData;
    };

    void Describe(Fields& field) override;
    void SetData(const std::any& data) override;

private:
    void OnButtonClick() override;

    Ref<Image> _icon;
    Ref<Text> _description;
    Service<IRenderService> _renderService;
    FocusTarget _focus;
};

}  // namespace Borea
