/*
 * Converts a weight to and from compact text, a lower-case name followed by the amount.
 */
#include "model/collectables/CollectableWeight.h"

#include "base/Format.h"
#include "base/Runtime.h"

namespace Borea {

std::string WeightConverter::Write(const Shared<CollectableWeight>& weight) {
    const bool isForOneKind = weight->WeightType == CollectableWeightType::Collectable;
    // For a Required weight only the weight type's name is written, so reading it back leaves
    // CollectableType at None.
    const std::string name = isForOneKind ? NameOf(weight->CollectableType) : NameOf(weight->WeightType);
    return Format("{0}:+{1}", ToLowerAscii(name), weight->Amount);
}

Shared<CollectableWeight> WeightConverter::Read(std::string_view text) {
    const CompactItem item{text};
    const int amount = TryParseInt(item[1]).value_or(0);
    // Kinds are tried before weight types, so a name found in both would mean the kind. WeightType
    // then keeps its default, Collectable.
    if (const auto kind = TryParseEnum<CollectableType>(item[0])) {
        return Share(CollectableWeight{.CollectableType = *kind, .Amount = amount});
    }
    if (const auto weightType = TryParseEnum<CollectableWeightType>(item[0])) {
        return Share(CollectableWeight{.WeightType = *weightType, .Amount = amount});
    }
    Console::Error(Format("[Json]: Error while deserializing CollectableWeight -> {0} in CollectableWeight", text));
    return nullptr;
}

}  // namespace Borea
