/*
 * Moves the player from one city to another. A sign or an expedition quest is resolved to a
 * locality, and both go through OnChangeCity, which updates the store, saves the world and only
 * then opens the next scene.
 */
#include "base/Format.h"
#include "base/Sequences.h"
#include "framework/overlays/IUiService.h"
#include "framework/scenes/IScenesService.h"
#include "framework/scenes/SceneFailures.h"
#include "framework/scenes/SceneLoaders.h"
#include "model/actions/Actions.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "scene/core/CoreBehaviour.h"
#include "world/IWorldService.h"

namespace Borea {

Task<> CoreBehaviour::OnClickSign(std::string id) {
    // An id that the params do not list leads nowhere, without a message.
    const auto sign = FirstOrDefault(CurrentParams()->Progress->Signs, Where(&SignValue::Id, id));
    if (sign) co_await OnChangeCity(sign->Locality);
}

Task<> CoreBehaviour::OnStartExpeditionQuest(std::string questId) {
    const auto quest = FirstOrDefault(CurrentParams()->Expeditions->Quests, Where(&ExpeditionQuest::Id, questId));
    if (quest) co_await OnChangeCity(quest->OpenLocality);
}

Task<> CoreBehaviour::OnChangeCity(LocalityType locality) {
    // The expedition's world would be stored as the game and its results never brought home.
    if (_worldStore->State()->Type == WorldType::Temporary) {
        Logger().Warning(Format("[Core]: No travel to {0} during an expedition", locality));
        co_return;
    }
    co_await Ui().CloseAsync();
    // Cleared before the save below, so the stored world does not keep the character in a building
    // of the city being left.
    if (_worldStore->State()->Character->Building) _worldStore->Dispatch(CharacterBuildingUpdated::Empty());

    // Read before CityChanged is dispatched, as the state's locality is about to change. The new
    // scene receives it as Previous and chooses its opening screens by it.
    const LocalityType previous = _worldStore->State()->Locality;
    _worldStore->Dispatch(CityChanged{ArrivalPose(previous, locality)});
    // The save is awaited before the transition starts; if it throws, the next scene is not
    // opened.
    co_await _worldService->PersistAsync(_worldStore->State());

    const WorldContext context{WorldType::Default, locality, previous, 0};
    co_await OpenOrAlertAsync(Scenes().OpenAsync<TransitionLoader>(context));
}

CharacterPositionData CoreBehaviour::ArrivalPose(LocalityType from, LocalityType to) const {
    const auto& poses = _characterPositionData;
    // An entry for the exact route wins. Failing that, the first entry with the same destination
    // serves, whatever its origin, so the order of the table matters for routes that are not
    // listed.
    auto pose = std::ranges::find_if(poses, [&](const auto& entry) { return entry.Equals(from, to); });
    if (pose == poses.end()) pose = std::ranges::find(poses, to, &CharacterPositionData::To);
    if (pose != poses.end()) return *pose;

    // Coming from nowhere, the character keeps the position it has.
    Logger().Warning(Format("[Core]: No arrival pose for {0}", to));
    return {.From = LocalityType::None, .To = to};
}

}  // namespace Borea
