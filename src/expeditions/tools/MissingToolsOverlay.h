#pragma once

#include "base/Subject.h"
#include "engine/scene/templates/Template.h"
#include "framework/overlays/BaseOverlay.h"
#include "model/character/Tool.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IAssetsService;

struct MissingToolsOverlayContext {
    List<Tool> Tools;
    WorldStore Store;
};

/// One tool that a level asks for, as held now and as required, with a button that shows where it is got.
class MissingToolView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    Observable<Shared<Tool>> ActionClickListener() const { return _onActionButtonClick; }
    void Render(Shared<Tool> tool, const WorldStore& store);

private:
    void OnInjectComplete() override;

    Ref<Button> _actionButton;
    Ref<Text> _actionButtonText;
    Ref<Image> _currentToolIcon;
    Ref<Text> _currentLevelText;
    Ref<Text> _descriptionNeedText;
    Ref<Text> _requiredLevelText;
    Ref<Text> _toolNameText;
    Service<IAssetsService> _assetsService;
    Shared<Tool> _tool;
    Subject<Shared<Tool>> _onActionButtonClick;
};

/// Lists the tools that a level lacks. Showing where one is got leaves the screen open.
class MissingToolsOverlay final : public BaseOverlay<MissingToolsOverlayContext> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(MissingToolsOverlayContext args) override;

    Observable<Shared<Tool>> ActionClickListener() const { return _onActionButtonClick; }

private:
    Ref<Text> _titleText;
    Ref<SceneObject> _viewsRoot;
    Template _viewTemplate;
    Ref<Button> _closeButton;
    Subject<Shared<Tool>> _onActionButtonClick;
};

}  // namespace Borea
