/*
 * Runs the game on a configuration written for the test. The fallback settings gain a few entries,
 * are saved to a temporary folder, and the game is launched with the URL of that copy. A test
 * calls Begin to restart into a world of its choosing, places templates with Put at offsets from
 * Origin, and inspects the player's object through Hub and Shows.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Sequences.h"
#include "character/CharacterBehaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Files.h"
#include "engine/platform/web/FileUrl.h"
#include "engine/scene/templates/Template.h"
#include "model/actions/Actions.h"
#include "support/Game.h"

namespace Borea {

/// No comic and no adverts.
inline void SkipInterruptions(Properties::Builder& properties) {
    // The builder starts from the present settings and replaces them as a whole, so switches not
    // named here keep their values.
    DevelopSettings::Builder settings{*properties.DevelopSettings};
    settings.SkipInterstitials = settings.SaveCommonsOnBootstrap = true;
    properties.DevelopSettings = settings.Build();
    properties.ComicViewed = true;
}

/// The game with the character on empty ground far from the town, and with a few kinds of its own in the
/// configuration, so that a test meets only what it puts there.
class Yard : public testing::Test {
protected:
    static constexpr Vector3 Origin{300, 0, 300};

    /// Starts afresh at the origin, facing +z.
    void Begin(List<Tool> tools, List<Collectable> carried = {},
               const std::function<void(World::Builder&)>& change = {}) {
        game.RestartWith(
            [&](World::Builder& world) {
                Character::Builder character{*world.Character};
                character.Position = AsPoint3(Origin);
                character.Rotation = Quat::Identity;
                character.Tools = tools;
                character.Collectables = carried;
                world.Character = character.Build();
                // Runs after the character is built, so a test can override anything set above,
                // the character included.
                if (change) change(world);
            },
            SkipInterruptions);
        const auto ground = SceneObject::Create("Ground");
        // The centre lies half a unit below Origin, so a box one unit high has its top at height
        // 0, where the character stands.
        ground->SetLocalPose(Origin - Vector3::Up / 2, Quaternion::Identity, {40, 1, 40});
        ground->AddComponent<BoxCollider>();
    }

    static Shared<Tool> Own(ToolType type, int level = 1) { return Share(Tool{type, level}); }

    static Ref<SceneObject> Put(std::string_view path, Vector3 offset) {
        return Template::Load(path).Instantiate({}, Origin + offset, Quaternion::Identity);
    }

    CharacterBehaviour& Hub() const { return *game.Player()->GetComponent<CharacterBehaviour>(); }
    bool Shows(std::string_view path) const { return !Game::FindAll("Player/" + std::string(path)).empty(); }

private:
    GameOptions Options() const {
        Json params = ParseJson(Files::Read(Files::AssetFolder() / "settings/params-fallback.json"));
        // New entries go in front, and the fallback's own stay in the list behind them.
        const auto prepend = [](Json& list, std::string_view entry) { list.insert(list.begin(), ParseJson(entry)); };
        prepend(params["enemies"]["entries"],
                R"({"id": "dummy", "type": "wolf", "health": 50, "rewardCollectables": "meat:2,skin:1"})");
        prepend(params["holes"]["values"],
                R"({"type": "dummy", "toolType": "dig_shovel", "rewardCollectable": "coal:3"})");
        prepend(params["collectables"]["exchanges"], R"({"type": "wood", "hardRate": 1})");
        params["tools"]["bow"][0]["baseDamage"] = 20;
        Files::Write(_folder / "params.json", params.dump());

        GameOptions options;
        options.Launch.ParamsUrl = FileUrlOf(_folder / "params.json");
        return options;
    }

    // Must stay declared before game. Members are initialised in order of declaration, and
    // Options, which initialises game, already writes into this folder. The reverse order of
    // destruction also keeps the folder until the game is gone.
    TemporaryFolder _folder;

protected:
    Game game{Options()};
};

}  // namespace Borea
