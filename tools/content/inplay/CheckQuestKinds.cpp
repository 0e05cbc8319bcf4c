// Every kind of quest is asked by the line.
#include "base/Sequences.h"
#include "content/inplay/InPlay.h"
#include "model/common/RecordChanges.h"

namespace Tools {

using namespace Borea;

// Walks the values of ActionType rather than the quests, so a kind that no quest has goes to
// Unmet, while Met reports a kind that has a quest yet still stands among the exceptions.
void CheckQuestKinds(const InPlay& inPlay) {
    const ParamsWrapper& params = inPlay.Params();
    const auto quests = OrBlank(params.Progress).Quests;
    for (const ActionType kind : EnumValues<ActionType>()) {
        const std::string name = NameOf(kind);
        if (Any(quests, [&](const Shared<QuestValue>& quest) { return quest->ActionType == kind; })) {
            inPlay.Met(name);
        } else {
            inPlay.Unmet(name, "no quest of the line is of this kind");
        }
    }
}

}  // namespace Tools
