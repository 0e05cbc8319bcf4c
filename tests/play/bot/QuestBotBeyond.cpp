#include "base/Sequences.h"
#include "buildings/emitters/EmitterBehaviour.h"
#include "buildings/emitters/EmitterTileBehaviour.h"
#include "engine/scene/Scene.h"
#include "framework/params/IParamsService.h"
#include "play/bot/QuestBot.h"
#include "presentation/render/IRenderService.h"
#include "quests/rules/QuestTrades.h"

namespace Borea {

bool QuestBot::PlayBeyond(const QuestValue& quest) {
    // "This place needs" its worker, who waits at the counter.
    if (quest.FocusObjectType == ObjectType::Building && !IsAboard()) TendWorkers(quest.FocusObjectId);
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
                // The moment after is sat through below, so that the wait is no longer than the growing.
                WaitOver(std::max(left, 0.0), "the " + field->Id() + " to ripen");
                _game.Wait(1);
                if (record()->State != EmitterState::Process) return until();
            }
            Trace("reaps " + field->Id());
            for (const Ref<EmitterTileBehaviour>& tile : field->Tiles()) {
                if (until() || !record() || record()->State != EmitterState::Process) break;
                if (Contains(record()->Received, tile->Id())) continue;
                TryWalk(tile->Owner().Position(),
                        {.Within = 0.4f,
                         .Until = [&] { return until() || !record() || Contains(record()->Received, tile->Id()); },
                         .Limit = 20});
                _game.Wait(0.5);
            }
        }
        return until();
    }
    return false;
}

bool QuestBot::GrowOrMake(CollectableType type, const std::function<bool()>& until) {
    if (until()) return true;
    if (Reap(type, until)) return true;
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    for (const auto& factory : params->Factories->Values) {
        if (factory->CollectableType != type || !_game.State()->FindSink(factory->Id + Sink::AppendPostfix)) continue;
        if (!_game.State()->FindSource(factory->Id + Source::Postfix)) continue;
        Trace(Format("makes {0} at {1}", NameOf(type, Spelling::Lower), factory->Id));
        if (Produce(factory->Id, until) && until()) return true;
    }
    // What the town has used up is bought at the trading post, if it stands and a trade gives it.
    const auto trade = FindOffer(type, JournalQuery{_game.State()->Journal, params}.Index(), *params);
    const bool hasPost = trade && Any(_game.State()->Buildings, [&](const Shared<Building>& building) {
                             return building->Type == trade->BuildingType && building->State != BuildingState::Locked;
                         });
    for (int trades = 0; hasPost && trades < 6 && !until(); ++trades) {
        Trace(Format("buys {0} with {1}", NameOf(type, Spelling::Lower), trade->Id));
        try {
            if (!Trade(trade)) break;
        } catch (const Error& failure) {
            // A row that the screen does not offer is no way to it.
            Trace(failure.what());
            Settle();
            break;
        }
    }
    return until();
}

void QuestBot::TendWorkers(const std::string& buildingId) {
    const auto building = _game.State()->FindBuilding(buildingId);
    if (!building || building->State != BuildingState::Idle) return;
    FeedTown(true);
    // Its own worker, if still in the queue, is served by name.
    const auto worker = FirstOrDefault(_game.State()->Npc, [&](const Shared<Npc>& npc) {
        return npc->Building && npc->Building->Id == buildingId && npc->Order;
    });
    if (!worker || _isFeeding) return;
    try {
        Feed(worker->Id);
    } catch (const Error& failure) {
        Trace(failure.what());
    }
}

bool QuestBot::OpenGates() {
    const auto isKey = [](CollectableType type) {
        return type == CollectableType::GateWoodKey || type == CollectableType::GateIronKey;
    };
    const auto isShut = [&](const Shared<Sink>& sink) {
        return sink->Unlocked && !sink->Completed && !sink->Ready() && !Contains(_triedGates, sink->Id);
    };
    // The party comes in from the south: what bars the way first is the southmost. A gate there is opened with its
    // key; anything else is left to the level's objectives.
    const auto shut = Filter(_game.State()->Sinks, isShut);
    if (shut.empty()) return false;
    const auto first = MinBy(shut, [](const Shared<Sink>& sink) { return sink->Position.Z; });
    const auto left = Filter(first->Left(), [](const auto& item) { return item->Amount > 0; });
    if (left.empty() || !All(left, [&](const auto& item) { return isKey(item->Type); })) return false;
    // The wolves on this side are hunted first: beyond the gate there may be no way back to them.
    if (HuntBefore(first->Position.Z)) return true;
    _triedGates.push_back(first->Id);
    Trace("opens the gate of " + first->Id);
    FillSink(first->Id, [&] {
        const auto sink = _game.State()->FindSink(first->Id);
        return !sink || sink->Completed || sink->Ready();
    });
    _game.Wait(2);
    return true;
}

bool QuestBot::HuntBefore(float z) {
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const Shared<Expedition> running = _game.State()->Expedition;
    if (!running) return false;
    const auto level = FirstOrDefault(params->Expeditions->Levels, [&](const auto& entry) {
        return entry->Locality == running->Locality && entry->Level == running->Level &&
               entry->ExpeditionQuestId == running->QuestId;
    });
    if (!level) return false;
    for (const auto& goal : level->SlayObjectives) {
        int slain = 0;
        for (const auto& entry : running->Slays) {
            if (entry && entry->Type == goal->Type) slain += entry->Amount;
        }
        if (slain >= goal->Amount) continue;
        const Task<RenderObjects> search =
            _game.Resolve<IRenderService>().FindAsync(NameOf(goal->Type, Spelling::Lower), ObjectType::Enemy, 10);
        _game.WaitUntil([&] { return search.IsCompleted(); }, 5);
        const auto near = Filter(search.Result(), [&](const Ref<IRenderObject>& enemy) {
            return enemy && enemy->Parent() && enemy->Parent()->ActiveInHierarchy() &&
                   enemy->Parent()->Position().Z < z;
        });
        if (near.empty()) continue;
        const Vector3 at = _game.Player()->Position();
        const auto nearest = MinBy(near, [&](const auto& enemy) { return Distance(enemy->Parent()->Position(), at); });
        Trace(Format("hunts the {0} before the gate", NameOf(goal->Type, Spelling::Lower)));
        // The bow shoots at what comes into its reach.
        TryWalk(nearest->Parent()->Position(),
                {.Within = 3,
                 .Until = [&] { return !nearest->Parent() || !nearest->Parent()->ActiveInHierarchy(); },
                 .Limit = 30});
        _game.Wait(3);
        return true;
    }
    return false;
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
