/*
 * Joins a hurdle with the values of its kind and derives its health, display level and due
 * emissions from the two. The constructor looks the kind up once, and the methods then read both
 * records. The fractions rest on the health capped by `LatestHealthSafe`, which `FractionOf` sets
 * against a given full health.
 */
#include "model/queries/HurdleQuery.h"

#include "base/Sequences.h"
#include "model/params/ParamsWrapper.h"

namespace Borea {

HurdleQuery::HurdleQuery(Shared<Borea::Hurdle> hurdle, const ParamsWrapper& params) : _hurdle(std::move(hurdle)) {
    // Reads the type from `_hurdle` because the parameter has been moved from by now.
    _value = First(params.Hurdles->Values,
                   [this](const auto& value) { return EqualsIgnoreCase(value->TypeText, _hurdle->Type); });
}

// With 120 left and a full health of 100 this gives 100, so the absolute fraction is 1 and not
// 1.2.
int HurdleQuery::LatestHealthSafe() const {
    return std::min(_hurdle->LatestHealth, _value->BaseHealth);
}

int HurdleQuery::BaseHealth() const {
    return _hurdle->StartLevel ? _value->BaseHealthAt(*_hurdle->StartLevel) : _value->BaseHealth;
}

float HurdleQuery::AbsoluteHealth() const {
    return FractionOf(_value->BaseHealth);
}

// With 25 left, a start level worth 50 and a kind worth 100, this is 0.5 while `AbsoluteHealth` is
// 0.25.
float HurdleQuery::RelativeHealth() const {
    return FractionOf(BaseHealth());
}

int HurdleQuery::DisplayLevel() const {
    return _value->DisplayLevelAt(AbsoluteHealth());
}

List<HurdleEmit> HurdleQuery::Emits() const {
    return Filter(_value->EmitsAt(AbsoluteHealth()),
                  [this](const auto& emit) { return !Contains(_hurdle->EmitIndices, emit->Index); });
}

std::string HurdleQuery::ToString() const {
    const std::string emits = Join(Emits(), ", ", [](const auto& emit) { return emit->ToString(); });
    return Format("query(id:{0}, t:{1}, h:{2}, abs:{3:0.00}, rel:{4:0.00}, base:{5}, dls:{6}{7})", _hurdle->Id,
                  _value->Type(), _hurdle->LatestHealth, AbsoluteHealth(), RelativeHealth(), BaseHealth(),
                  DisplayLevel(), emits.empty() ? "" : ", emits: " + emits);
}

// Dividing the health itself rounds differently, which would move the hit at which a threshold is crossed.
float HurdleQuery::FractionOf(int fullHealth) const {
    // The 64-bit subtraction cannot overflow, even for a far negative health. With 30 of 100 left,
    // 70 is lost and the result is 1 - 0.7.
    const auto lost = static_cast<float>(std::int64_t{fullHealth} - LatestHealthSafe());
    return 1 - lost / static_cast<float>(fullHealth);
}

}  // namespace Borea
