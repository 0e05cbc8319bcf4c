#include "ui/overlays/NotEnoughCollectablesOverlay.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "presentation/render/IRenderService.h"
#include "ui/collectables/CollectableCostView.h"
#include "ui/overlays/HardPrices.h"
#include "ui/overlays/IExpeditionsMap.h"

namespace Borea {
namespace {

int CompletedMinesLevels(const Shared<IReadOnlyUser>& user) {
    if (!user) return 0;
    const auto mines = FirstOrDefault(user->Properties<Properties>()->Expeditions,
                                      Where(&ExpeditionIndex::Locality, LocalityType::Mines));
    return mines ? CountIf(mines->Levels, Where(&ExpeditionLevelIndex::State, ExpeditionLevelState::Completed)) : 0;
}

}  // namespace

void NotEnoughCollectablesOverlay::Group::Describe(Fields& field) {
    field("layout", Layout);
    field("button", Button);
    field("titleText", TitleText);
    field("noteText", NoteText);
    field("cells", Cells);
}

void NotEnoughCollectablesOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("closeButton", _closeButton);
    field.Required("purchaseGroup", _purchaseGroup);
    field.Required("findGroup", _findGroup);
    field("priceText", _priceText);
    field("costView", _costView);
    field.Inject("_renderService", _renderService);
    field.Inject("_expeditionsMap", _expeditionsMap);
}

void NotEnoughCollectablesOverlay::OnInjectComplete() {
    _purchaseGroup.TitleText->SetText(Localization().GetString("not-enough.title.purchase"));
    _purchaseGroup.NoteText->SetText(Localization().GetString("not-enough.content"));
    _findGroup.TitleText->SetText(Localization().GetString("not-enough.title.find"));
    _findGroup.NoteText->SetText(Localization().GetString("not-enough.find"));

    _closeButton->ClickListener().Subscribe(this, &NotEnoughCollectablesOverlay::CloseAsync);
    _purchaseGroup.Button->ClickListener().Subscribe(this, &NotEnoughCollectablesOverlay::OnPurchaseClickAsync);
    _findGroup.Button->ClickListener().Subscribe(this, &NotEnoughCollectablesOverlay::OnFindClickAsync);
}

Task<> NotEnoughCollectablesOverlay::RenderAsync(NotEnoughCollectablesContext context) {
    _arguments = std::move(context);
    const auto params = Params().Current<ParamsWrapper>();
    const bool allowsPurchases = AllowsPurchases();

    _purchase = {.Price = 0, .Collectables = List<Collectable>::Empty()};
    _toFind = {};
    for (const Shared<Collectable>& missing : _arguments.Collectables) {
        if (allowsPurchases && !IsOnlyFind(missing->Type)) {
            _purchase.Price = TruncateToInt(1.0 * _purchase.Price + HardPriceOf(*missing, *params));
            _purchase.Collectables = _purchase.Collectables.With(missing);
        } else if (missing->Type != CollectableType::Energy) {
            _toFind = _toFind.With(missing);
        }
    }

    RenderGroup(_purchaseGroup, _purchase.Collectables);
    RenderGroup(_findGroup, _toFind);
    _priceText->SetText(ToText(_purchase.Price));
    co_return;
}

bool NotEnoughCollectablesOverlay::AllowsPurchases() const {
    if (_arguments.Locality != LocalityType::Mines) return true;
    const float required = Params().Current<ParamsWrapper>()->Values->Default->MinesPurchaseResourcesAfterLevels;
    return static_cast<float>(CompletedMinesLevels(User().Latest())) >= required;
}

void NotEnoughCollectablesOverlay::RenderGroup(const Group& group, const List<Collectable>& collectables) {
    Clear(group.Cells);
    for (const Shared<Collectable>& collectable : collectables) {
        _costView.Instantiate<CollectableCostView>(group.Cells)->Render(*collectable, true, _arguments.Store->State());
    }
    group.Layout->SetActive(!collectables.empty());
}

Task<> NotEnoughCollectablesOverlay::OnPurchaseClickAsync() {
    _hardClickSubject.OnNext(_purchase);
    return CloseAsync();
}

Task<> NotEnoughCollectablesOverlay::OnFindClickAsync() {
    if (_toFind.empty()) co_return;
    if (_arguments.Locality == LocalityType::Mines) {
        co_await _expeditionsMap->OpenAsync(_arguments.Store);
        co_return;
    }
    const Shared<Collectable> first = _toFind[0];
    co_await CloseAsync();
    co_await _renderService->FocusAsync(NameOf(first->Type), AsObjectType(first), true);
}

}  // namespace Borea
