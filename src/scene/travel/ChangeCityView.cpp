/*
 * Dresses a travel button with the icon and name of its destination, and shows a pointer for a
 * limited time when a sign is sought. Render sets the destination, ChangeCityListener passes on
 * the clicks, and the render service's SignListener sets off the pointer.
 */
#include "scene/travel/ChangeCityView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/render/IRenderService.h"
#include "scene/travel/Cities.h"

namespace Borea {

void ChangeCityView::Describe(Fields& field) {
    field("button", _button);
    field("image", _image);
    field("text", _text);
    field("pointer", _pointer);
    field.Inject("_assetsService", _assetsService);
    field.Inject("_renderService", _renderService);
}

void ChangeCityView::OnInitialized() {
    // Render does the same, so neither relies on the other having run first.
    EnsureInjected();
    _renderService->SignListener().Subscribe(this, &ChangeCityView::OnSignSought);
}

Observable<> ChangeCityView::ChangeCityListener() const {
    return _button->ClickListener();
}

void ChangeCityView::Render(LocalityType locality) {
    EnsureInjected();
    _image->SetSprite(_assetsService->LocalityIcon(locality));
    _text->SetText(Localization().GetString(CityKey(locality)));
}

void ChangeCityView::OnSignSought() {
    const Shared<ParamsIndex> features = User().Latest()->Properties<Properties>()->ParamsIndex;
    // A button that is switched off gets no pointer. Missing features count as the pointer being
    // allowed.
    if (!_button->Owner().ActiveSelf() || (features && features->ChangeCityPointerDisabled)) return;

    const float timeout = Params().Current<ParamsWrapper>()->Values->Default->QuestPointerTimeout;
    _pointer->SetActive(true);
    // Drops the earlier wait so that the time starts again: with a timeout of 5, signs sought at 0
    // and 3 hide the pointer at 8, not at 5.
    _pointerWait.Dispose();
    _pointerWait = Timer(timeout).Subscribe(this, [this] { _pointer->SetActive(false); });
}

}  // namespace Borea
