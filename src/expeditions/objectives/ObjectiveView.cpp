/*
 * Shows one objective and leads the player to where it can be pursued. Render stores the objective
 * with its progress and redraws both rows; the tap handlers later work from what it stored. The
 * upper row compares done with asked, and the lower row takes its content from NeedOf and the
 * current world state. Taps ask the render service to focus on a matching object in the world.
 */
#include "expeditions/objectives/ObjectiveView.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "expeditions/objectives/ObjectiveRules.h"
#include "framework/params/IParamsService.h"
#include "model/collectables/Collectable.h"
#include "model/expeditions/Objectives.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "presentation/render/IRenderService.h"

namespace Borea {

void ObjectiveView::Describe(Fields& field) {
    field("baseButton", _baseButton);
    field("baseIconImage", _baseIconImage);
    field("baseAmountText", _baseAmountText);
    field("baseCompleteLayout", _baseCompleteLayout);
    field("baseSearchLayout", _baseSearchLayout);
    field("subLayout", _subLayout);
    field("subButton", _subButton);
    field("subIconImage", _subIconImage);
    field("subAmountText", _subAmountText);
    field("subCompleteLayout", _subCompleteLayout);
    field("subSearchLayout", _subSearchLayout);
    field.Inject("_assetsService", _assetsService);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_renderService", _renderService);
}

void ObjectiveView::OnInjectComplete() {
    // Until the first Render the row looks like an open objective.
    _baseCompleteLayout->SetActive(false);
    _baseSearchLayout->SetActive(true);
    _baseButton->SetInteractable(true);
    _baseButton->ClickListener().Subscribe(this, [this] { OnBaseClickAsync().Forget(); });
    _subButton->ClickListener().Subscribe(this, [this] { OnSubClickAsync().Forget(); });
}

void ObjectiveView::Render(Shared<IAmountable> required, Shared<IAmountable> current) {
    // The objective must not be null, as both rows read it unchecked; a missing progress entry
    // counts as nothing done.
    _required = std::move(required);
    _current = std::move(current);
    RenderBase();
    RenderSub();
}

void ObjectiveView::RenderBase() {
    const int done = _current ? _current->Amount : 0;
    // Going past the amount also counts as met. With 3 of 5 the row reads "3/5" and can be tapped;
    // at 5 it changes color, shows the complete mark and stops taking taps.
    const bool met = done >= _required->Amount;
    _baseAmountText->SetText(Format("{0}/{1}", done, _required->Amount));
    _baseAmountText->SetColor(met ? CompleteColor : DefaultColor);
    _baseButton->SetInteractable(!met);
    _baseSearchLayout->SetActive(!met);
    _baseCompleteLayout->SetActive(met);

    // The amountable type decides which concrete type the objective is cast to, so each case has
    // to pair the two correctly. Other kinds leave the icon as it was.
    switch (_required->AmountableType()) {
        case AmountableType::Collectable:
            _baseIconImage->SetSprite(_collectablesService->FindSprite(_required.As<Collectable>()->Type));
            break;
        case AmountableType::Destroyable:
            _baseIconImage->SetSprite(_assetsService->HurdleIcon(_required.As<Destroyable>()->Type));
            break;
        case AmountableType::Slayable:
            _baseIconImage->SetSprite(_assetsService->EnemyIcon(_required.As<Slayable>()->Type));
            break;
        case AmountableType::Resqueable:
            _baseIconImage->SetSprite(_assetsService->NpcIcon({}, _required.As<Rescuable>()->Type));
            break;
        case AmountableType::Blockerable:
            _baseIconImage->SetSprite(_assetsService->BlockerIcon(_required.As<Blockerable>()->Type));
            break;
        default: break;
    }
}

void ObjectiveView::RenderSub() {
    // The row is hidden and its kind cleared first, so each early return below leaves nothing
    // behind from the previous objective.
    _subLayout->SetActive(false);
    _subType = CollectableType::None;
    const Shared<World> world = State();
    const auto params = Params().Current<ParamsWrapper>();
    if (!world || !params) return;
    const ObjectiveNeed need = NeedOf(*world, *params, *_required, _current ? _current->Amount : 0);
    if (need.Type == CollectableType::None) return;

    _subType = need.Type;
    _subIconImage->SetSprite(_collectablesService->FindSprite(need.Type));
    _subAmountText->SetText(ToText(need.Amount));
    _subLayout->SetActive(true);
    // The row stays visible once enough is carried, but as done. With 12 needed and 5 carried it
    // shows "12" and takes taps; with 12 carried the number and the search mark give way to the
    // complete mark.
    _subButton->SetInteractable(need.Missing);
    _subSearchLayout->SetActive(need.Missing);
    _subAmountText->Owner().SetActive(need.Missing);
    _subCompleteLayout->SetActive(!need.Missing);
}

Task<> ObjectiveView::OnBaseClickAsync() {
    const ObjectType type = AsObjectType(_required);
    if (type == ObjectType::None) co_return;
    // Once a settler is roped, the next step is no longer at the cages, so the tap leads to the
    // bonfire instead of to another settler.
    const bool isDragging = _required->AmountableType() == AmountableType::Resqueable &&
                            Any(State()->Npc, [](const Shared<Npc>& npc) { return npc->State == NpcState::Roped; });
    if (isDragging) co_return co_await _renderService->FocusAsync("bonfire", ObjectType::Building);
    co_await _renderService->FocusAsync(_required->UnsafeType(), type);
}

Task<> ObjectiveView::OnSubClickAsync() {
    if (_subType == CollectableType::None) co_return;
    // The id is kept locally, so both searches look for the same kind even if a Render changes the
    // row while the first one is awaited.
    const std::string id = ToText(_subType);
    // An item lying in the world is preferred; a hurdle found under the same id is the second
    // choice.
    if (const Ref<IRenderObject> pickup = co_await _renderService->FindAsync(id, ObjectType::Collectable)) {
        co_return co_await _renderService->FocusAsync(pickup);
    }
    if (const Ref<IRenderObject> hurdle = co_await _renderService->FindAsync(id, ObjectType::Hurdle)) {
        co_return co_await _renderService->FocusAsync(hurdle);
    }
    // With neither found there is nowhere to lead the player, so the row goes away until a later
    // Render shows it again.
    _subLayout->SetActive(false);
}

}  // namespace Borea
