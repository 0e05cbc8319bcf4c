/*
 * Hides its object at the start, then watches the active quest and shows the object once that
 * quest stands at or after the group's unlock quest in the configured order.
 */
#include "objects/hurdles/HurdlesGroupBehaviour.h"

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

namespace Borea {

void HurdlesGroupBehaviour::Describe(Fields& field) {
    field.Required("id", _id);
}

void HurdlesGroupBehaviour::OnInitialized() {
    Owner().SetActive(false);
    Observe([](const World& world) {
        return OrBlank(world.Journal).ActiveQuestId;
    }).Subscribe(this, &HurdlesGroupBehaviour::OnQuestChanged);
}

void HurdlesGroupBehaviour::OnQuestChanged(const std::string& questId) {
    // Once shown, the group is not hidden again from here, whatever quest follows.
    if (Owner().ActiveSelf()) return;
    const auto params = Params().Current<ParamsWrapper>();
    const auto group = FirstOrDefault(params->Hurdles->Groups, HasId(_id));
    if (!group) return;

    const int unlocksAt = FindIndex(params->Progress->Quests, HasId(group->UnlockQuestId));
    // Quests are compared by their place in the list, not by id. If the unlock quest is at index
    // 5, a quest at 4 leaves the group hidden, while one at 5 or 7 shows it.
    Owner().SetActive(unlocksAt > 0 && FindIndex(params->Progress->Quests, HasId(questId)) >= unlocksAt);
}

}  // namespace Borea
