#include "framework/params/IParamsService.h"
#include "play/bot/QuestBot.h"

namespace Borea {

bool QuestBot::PlayBeyond(const QuestValue& quest) {
    return PlayOnWater(quest);
}

bool QuestBot::MakeInWorkshop(CollectableType type, const std::function<bool()>& until) {
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    for (const auto& factory : params->Factories->Values) {
        if (factory->CollectableType != type || !_game.State()->FindSink(factory->Id + Sink::AppendPostfix)) continue;
        if (!_game.State()->FindSource(factory->Id + Source::Postfix)) continue;
        Trace(Format("makes {0} at {1}", NameOf(type, Spelling::Lower), factory->Id));
        if (Produce(factory->Id, until) && until()) return true;
    }
    return until();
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
