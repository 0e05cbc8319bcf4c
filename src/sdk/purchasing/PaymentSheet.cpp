/*
 * Asks the player on a sliding sheet whether to buy and hands the answer back as a task. Open
 * creates the sheet, fills it and slides it in; the caller awaits AnswerAsync, may show the paid
 * state and ends with CloseAsync, which slides the sheet out and destroys its object. The tweens
 * are unscaled, so the sheet also moves while game time stands still.
 */
#include "sdk/purchasing/PaymentSheet.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/InputRouter.h"
#include "engine/ui/widgets/Button.h"

namespace Tarnis {
namespace {

const Engine::TemplateName PaymentSheetTemplate{"Purchasing/PaymentSheet"};

constexpr float SlideSeconds = 0.25f;
constexpr double PaidSeconds = 0.7;

}  // namespace

using namespace Engine;

Ref<PaymentSheet> PaymentSheet::Open(const PriceEntry& entry, const std::string& priceText) {
    const auto sheet = Template::Load(PaymentSheetTemplate).Instantiate<PaymentSheet>();
    sheet->Owner().KeepAcrossScenes();
    sheet->Show(entry, priceText);
    return sheet;
}

void PaymentSheet::Describe(Fields& field) {
    field("shade", _shade);
    field("sheet", _sheet);
    field("icon", _icon);
    field("title", _title);
    field("price", _price);
    field("buyButton", _buyButton);
    field("cancelButton", _cancelButton);
    field("choice", _choice);
    field("paid", _paid);
}

void PaymentSheet::Show(const PriceEntry& entry, const std::string& priceText) {
    // An empty key, or an icon name without a sprite, leaves what the template shows.
    if (!entry.TitleKey.empty()) _title->SetKey(entry.TitleKey);
    if (const Sprite icon = Sprite::Find(entry.Icon)) _icon->SetSprite(icon);
    _price->SetText(priceText);
    _buyButton->ClickListener().Subscribe(this, [this] { _answer.TrySetResult(true); });
    _cancelButton->ClickListener().Subscribe(this, [this] { _answer.TrySetResult(false); });
    // The back key cancels, as on a phone's own store; the sheet covers every screen, so nothing behind it answers.
    InputRouter::Current().BackListener().Subscribe(this, [this] { _answer.TrySetResult(false); });
    _shade->SetAlpha(0);
    // The same place in which Slide(0) ends, so the sheet comes in from where it will leave.
    _sheet->SetAnchoredPosition({0, -_sheet->SizeDelta().Y});
    Slide(1);
}

void PaymentSheet::Slide(float shown) {
    // Stops a slide still under way, or two tweens would pull at the same values when the sheet
    // closes early.
    Tweens::Kill(this);
    Tweens::Fade(_shade, shown, SlideSeconds).SetUnscaled().SetId(this);
    // For a sheet 600 high, shown 0 gives (0 - 1) * 600 = -600 and shown 1 gives 0.
    Tweens::AnchoredMove(_sheet, Axis::Y, (shown - 1) * _sheet->SizeDelta().Y, SlideSeconds).SetUnscaled().SetId(this);
}

Task<> PaymentSheet::ShowPaidAsync() {
    _choice->SetActive(false);
    _paid->SetActive(true);
    co_await RealDelay(PaidSeconds);
}

Task<> PaymentSheet::CloseAsync() {
    Slide(0);
    // Lasts as long as the tweens; destroying the object sooner would cut the slide short.
    co_await RealDelay(SlideSeconds);
    Owner().Destroy();
}

}  // namespace Tarnis
