#pragma once

#include <vector>

#include "engine/scene/templates/Template.h"
#include "framework/overlays/BaseOverlay.h"
#include "model/collectables/CollectableType.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class ScrollView;
class Text;
}  // namespace Engine

namespace Borea {

struct ExpeditionResourcesContext {
    /// The world of the screen that opened it.
    WorldStore Store;
    /// What can be found in the level, in this order.
    std::vector<CollectableType> CollectableTypes;
    /// The level's number, for the title.
    int Level = 0;
};

/// What can be found in one expedition level. It only closes.
class ExpeditionResourcesOverlay final : public BaseOverlay<ExpeditionResourcesContext> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    /// Ends once the list has its height.
    Task<> RenderAsync(ExpeditionResourcesContext context) override;

private:
    void RefreshScrollHeight();

    Ref<Button> _closeButton;
    Ref<Text> _titleText;
    Ref<Text> _descriptionText;
    Template _viewTemplate;
    Ref<ScrollView> _viewsScroll;
    int _elementsCountForScroll = 4;
    float _maxScrollHeight = 700;
};

}  // namespace Borea
