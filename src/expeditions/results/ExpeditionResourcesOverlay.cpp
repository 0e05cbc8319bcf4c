/*
 * Lists the collectable types of one level and fits the scroll area to them. RenderAsync rebuilds
 * the cells, decides by their number whether the list scrolls, and sets the height last, once the
 * layout has settled.
 */
#include "expeditions/results/ExpeditionResourcesOverlay.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/localization/ILocalizationService.h"
#include "model/collectables/Collectable.h"
#include "ui/collectables/CollectableCostView.h"

namespace Borea {

void ExpeditionResourcesOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("closeButton", _closeButton);
    field("titleText", _titleText);
    field("descriptionText", _descriptionText);
    field("viewTemplate", _viewTemplate);
    field("viewsScroll", _viewsScroll);
    field("elementsCountForScroll", _elementsCountForScroll);
    field("maxScrollHeight", _maxScrollHeight);
}

void ExpeditionResourcesOverlay::OnInjectComplete() {
    _descriptionText->SetText(Localization().GetString("expedition.resources.description"));
    _closeButton->ClickListener().Subscribe(this, [this] { return CloseAsync(); });
}

Task<> ExpeditionResourcesOverlay::RenderAsync(ExpeditionResourcesContext context) {
    _titleText->SetText(Format(Localization().GetString("expedition.resources.title"), context.Level));
    const Ref<SceneObject> content = _viewsScroll->Content().Owner();
    // Old cells are removed at once rather than later, so that they do not count in the height
    // measured below.
    for (const Ref<SceneObject>& child : content->Children()) child->DestroyImmediate();
    // Without a store the cells are rendered with a null world.
    const Shared<World> world = context.Store ? context.Store->State() : nullptr;
    for (const CollectableType type : context.CollectableTypes) {
        _viewTemplate.Instantiate<CollectableCostView>(content)->Render(Collectable{type, 1}, true, world);
    }
    // With the default of 4, three types stay fixed and four can scroll.
    _viewsScroll->SetEnabled(std::ssize(context.CollectableTypes) >= _elementsCountForScroll);
    // The content's height is only right after the new cells have been laid out, so measuring
    // earlier would use a stale value.
    co_await EndOfFrame(DestroyToken());
    RefreshScrollHeight();
}

// The area shrinks to short content and stops at the maximum: with the default of 700, content of
// 500 gives 500 and content of 900 gives 700. The width is kept.
void ExpeditionResourcesOverlay::RefreshScrollHeight() {
    RectTransform& scroll = RectTransform::Of(_viewsScroll->Owner());
    const float height = std::min(_viewsScroll->Content().Height(), _maxScrollHeight);
    scroll.SetSize({scroll.Width(), height});
}

}  // namespace Borea
