/*
 * Adds progress to an expedition without changing the one passed in, and measures progress against
 * a level's objectives. Each addition copies the expedition into a builder, replaces one list and
 * builds a new record. The measures flatten both sides into amounts, pair them with
 * IsSameObjective and cap what was done at what the level asks, so a surplus in one objective
 * cannot make up for another.
 */
#include "model/expeditions/ExpeditionExtensions.h"

#include "base/Sequences.h"
#include "base/Text.h"
#include "model/collectables/CompositeCollectable.h"

namespace Borea {

namespace {

bool SameType(const std::string& a, const std::string& b) {
    return EqualsIgnoreCase(a, b);
}

// Enum types compare exactly; AddTo picks between the two overloads by the entry's Type.
bool SameType(NamedEnum auto a, NamedEnum auto b) {
    return a == b;
}

// The member pointer names both the list that is read and the builder field that is replaced, so
// the two cannot differ.
template <class Kind>
Shared<Expedition> AddTo(const Expedition& expedition, List<Kind> Expedition::* progress, const Kind& item) {
    const List<Kind>& entries = expedition.*progress;
    const int index = FindIndex(entries, [&](const Shared<Kind>& entry) { return SameType(entry->Type, item.Type); });
    Expedition::Builder next{expedition};
    // A negative index means that no entry has the type yet. With 2 of "crate" present, adding 3
    // of "Crate" changes that entry to 5, while adding "barrel" appends an entry.
    next.*progress = index < 0 ? entries.With(Share(item)) : entries.WithAt(index, Share(*entries[index] + item));
    return next.Build();
}

// Gives null when nothing matches, which both callers check for.
Shared<IAmountable> FindSame(const std::vector<Shared<IAmountable>>& amounts, const IAmountable& objective) {
    return FirstOrDefault(amounts,
                          [&](const Shared<IAmountable>& amount) { return amount->IsSameObjective(objective); });
}

float ShareOf(int done, int required) {
    // Nothing required counts as fully done, which also avoids a division by zero. The casts keep
    // the fraction: 3 of 4 gives 0.75, where integers would give 0.
    return required == 0 ? 1 : static_cast<float>(done) / static_cast<float>(required);
}

}  // namespace

std::vector<Shared<IAmountable>> ExpeditionExtensions::AsObjectives(const Expedition& expedition) {
    return JoinObjectives(expedition.Destroys, expedition.Collects, expedition.Slays, expedition.Rescues,
                          expedition.Blockers);
}

Shared<Expedition> ExpeditionExtensions::AddSafe(const Expedition& expedition, const Collectable& item) {
    Expedition::Builder next{expedition};
    next.Collects = CompositeCollectable{expedition.Collects}.Increase(item).Collectables();
    return next.Build();
}

Shared<Expedition> ExpeditionExtensions::AddSafe(const Expedition& expedition, const Destroyable& item) {
    return AddTo(expedition, &Expedition::Destroys, item);
}

Shared<Expedition> ExpeditionExtensions::AddSafe(const Expedition& expedition, const Slayable& item) {
    return AddTo(expedition, &Expedition::Slays, item);
}

Shared<Expedition> ExpeditionExtensions::AddSafe(const Expedition& expedition, const Rescuable& item) {
    return AddTo(expedition, &Expedition::Rescues, item);
}

Shared<Expedition> ExpeditionExtensions::AddSafe(const Expedition& expedition, const Blockerable& item) {
    return AddTo(expedition, &Expedition::Blockers, item);
}

float ExpeditionExtensions::AsObjectivesProgress(const Expedition& expedition, const ExpeditionLevel& level) {
    const auto objectives = AsObjectives(level);
    // Progress that the level does not ask for adds 0. If the level asks for 5 and 10, and 8 and 4
    // are done, the sum is 5 + 4 = 9 and the share 9 / 15 = 0.6.
    const int done = Sum(AsObjectives(expedition), [&](const Shared<IAmountable>& entry) {
        const Shared<IAmountable> objective = FindSame(objectives, *entry);
        return objective ? std::min(entry->Amount, objective->Amount) : 0;
    });
    return ShareOf(done, Sum(objectives, &IAmountable::Amount));
}

float ExpeditionExtensions::AsObjectiveProgress(const Expedition& expedition, const ExpeditionLevel& level,
                                                const IAmountable& objective) {
    const Shared<IAmountable> required = FindSame(AsObjectives(level), objective);
    const Shared<IAmountable> done = FindSame(AsObjectives(expedition), objective);
    // An objective without a progress entry gives 0 even if it requires 0; ShareOf is reached only
    // when both sides exist.
    return required && done ? ShareOf(std::min(done->Amount, required->Amount), required->Amount) : 0;
}

}  // namespace Borea
