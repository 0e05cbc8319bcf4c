#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "framework/params/IParamsService.h"
#include "objects/emitters/EmitterBehaviour.h"
#include "objects/emitters/EmitterTileBehaviour.h"
#include "play/bot/QuestBot.h"

namespace Borea {

bool QuestBot::PlayBeyond(const QuestValue& quest) {
    return PlayOnWater(quest);
}

bool QuestBot::Reap(CollectableType type, const std::function<bool()>& until) {
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    for (const Ref<EmitterBehaviour>& field : Scenes::FindComponents<EmitterBehaviour>()) {
        const auto value = FirstOrDefault(params->Emitters->Values, Where(&EmitterValue::Id, field->Id()));
        if (!value || value->CollectableType != type) continue;
        const auto record = [&] { return FirstOrDefault(_game.State()->Emitters, Where(&Emitter::Id, field->Id())); };
        for (int harvests = 0; harvests < 4 && !until(); ++harvests) {
            if (!record()) return false;
            // A field that grows is waited for; a ripe one is cut tile by tile with the sickle.
            if (record()->State != EmitterState::Process) {
                const double left = (record()->EndsAt - _game.Clock().UtcNow()).TotalSeconds();
                WaitOver(std::max(left, 0.0) + 1, "the " + field->Id() + " to ripen");
                _game.Wait(1);
                if (record()->State != EmitterState::Process) return until();
            }
            Trace("reaps " + field->Id());
            for (const Ref<EmitterTileBehaviour>& tile : field->Tiles()) {
                if (until() || !record() || record()->State != EmitterState::Process) break;
                if (Contains(record()->Received, tile->Id())) continue;
                TryWalk(tile->Owner().Position(), {.Within = 0.4f, .Until = [&] {
                            return until() || !record() || Contains(record()->Received, tile->Id());
                        }, .Limit = 20});
                _game.Wait(0.5);
            }
        }
        return until();
    }
    return false;
}

bool QuestBot::GrowOrMake(CollectableType type, const std::function<bool()>& until) {
    if (Reap(type, until)) return true;
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    for (const auto& factory : params->Factories->Values) {
        if (factory->CollectableType != type || !_game.State()->FindSink(factory->Id + Sink::AppendPostfix)) continue;
        if (!_game.State()->FindSource(factory->Id + Source::Postfix)) continue;
        Trace(Format("makes {0} at {1}", NameOf(type, Spelling::Lower), factory->Id));
        if (Produce(factory->Id, until) && until()) return true;
    }
    return until();
}

void QuestBot::TendWorkers(const std::string& buildingId) {
    const auto building = _game.State()->FindBuilding(buildingId);
    if (!building || building->State != BuildingState::Idle) return;
    const auto isHungry = [](const Shared<Npc>& npc) {
        return npc->Order && Any(npc->Order->Requests, [](const auto& request) { return request->Amount > 0; });
    };
    // The one at the front of the queue is served first; the rest follow it.
    for (int served = 0; served < 12; ++served) {
        const auto hungry = Filter(_game.State()->Npc, isHungry);
        if (hungry.empty()) return;
        const auto front = MinBy(hungry, [](const Shared<Npc>& npc) {
            return npc->CurrentLocationId == "counter" ? npc->CurrentLocationWeight : 1000;
        });
        Trace(Format("feeds {0}, whose hunger keeps {1} idle", front->Id, buildingId));
        Feed(front->Id);
        if (isHungry(_game.State()->FindNpc(front->Id))) return;
        const auto now = _game.State()->FindBuilding(buildingId);
        if (now && now->State == BuildingState::Active) return;
    }
}

void QuestBot::ClimbToward(Vector3 point) {
    constexpr float Step = 1;
    const auto height = [&] { return _game.Player()->Position().Y; };
    if (point.Y < height() + Step) return;
    const Ref<SceneObject> up = FirstOrDefault(Game::FindAll("Ladder/Repaired/Up"));
    if (!up) return;
    Trace(Format("climbs the ladder to the ledge at {0:F1} m", point.Y));
    TryWalk(up->Position(), {.Within = 0.2f, .Until = [&] { return height() > point.Y - Step; }});
    _game.WaitUntil([&] { return height() > point.Y - Step; }, 10);
    _game.Wait(1);
}

}  // namespace Borea
