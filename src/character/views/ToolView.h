#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/character/Tool.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IAssetsService;

/// A badge over a world object that shows a tool's icon and name.
class ToolView : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// Works on a badge that has never been shown.
    virtual void Render(ToolType type, int level);
    virtual Task<> ShowAsync() = 0;
    virtual Task<> HideAsync() = 0;
    virtual void ForceHide() = 0;

private:
    Ref<Image> _image;
    Ref<Text> _toolText;
    Service<IAssetsService> _assetsService;
};

}  // namespace Borea
