/*
 * Checks the reading of the game's parameters, from the whole document down to single entries. One
 * large JSON text goes through the records and back and must come out the same, which guards the
 * keys and the written forms of the values. The other tests use small texts of their own: where a
 * fault is reported, which of several entries a look-up picks, and what it answers when there is
 * none. Some compact texts are parsed with the document, others only when their accessor is
 * called, so a malformed one can surface at either moment.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "model/collectables/WorldCollectables.h"
#include "model/params/ParamsWrapper.h"

namespace Borea {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Every key of every record but the tuning values, in the form and order in which it is written.
constexpr std::string_view Document = R"({
"ads": {"placements": [{"name": "ad_rewarded_skip_time", "enabled": true, "startsAfterSession": 2}]},
"bonfire": {"levels": [{"requiredObjects": "building:smithy", "level": 2, "radiusUnits": 7.5, "npcCount": 4,
  "levelUpClaim": true, "levelUpSeconds": 30, "levelUpCollectables": "wood:10"}]},
"buildings": {
  "values": [{"id": "smithy", "buildingType": "bonfire", "constructionType": "other", "locality": "home",
    "foundationWithoutSink": true, "introduced": true, "buildTimeSeconds": 5, "stateValues": "q1:active"}],
  "levels": [{"requiredObjects": "tool:pickaxe:2", "id": "dormitory-1", "type": "dormitory", "level": 1,
    "levelUpClaim": false, "levelUpSeconds": 9, "levelUpCollectables": "plank:4", "maxNpc": 3,
    "produceCollectable": "soft:1", "produceDuration": 20, "maxCollectables": 50}]},
"collectables": {
  "values": [{"type": "energy", "maxAmount": 100, "amountPerTime": 1, "amountTimeSeconds": 120.0}],
  "ads": [{"buildingType": "rope_factory", "indexRange": "3-9", "collectable": "jute:5", "collectableHard": "jute:20"}],
  "exchanges": [{"type": "water_bucket", "hardRate": 0.1}],
  "triggers": [{"questIndex": "4", "triggerType": "sink_not_enough_triggered", "displayDelayRangeSeconds": "1-3",
    "visibleDelaySeconds": 15.0, "bonusFactor": 0.25, "weights": "wood:+5,required:+3"}]},
"counter": {"orders": [{"indexRange": "0-20", "requests": "steak:1:1", "rewards": "soft:2:5", "decreaseEnabled": true}]},
"emitters": {"values": [{"id": "corn", "collectableType": "corn", "amountPerItem": 2, "processingSeconds": 60}]},
"enemies": {
  "entries": [{"id": "grey", "type": "wolf", "health": 12, "renderDamage": "2-4", "rewardCollectables": "meat:1,skin:1",
    "attack": "true:0:1.5", "escape": "true:3:8", "detect": "true:6.5", "poises": "0.5:1"}],
  "areas": [{"id": "den", "level": 1, "maxCount": 3, "createdAtSeconds": 30.0, "enableAtQuest": "q1",
    "disableAtQuest": "q2", "enemyIds": "grey"}]},
"expeditions": {
  "values": [{"locality": "forest_steams", "unlockQuestId": "q1", "fromMap": true}],
  "levels": [{"version": "forest:b", "locality": "forest_steams", "level": 1, "unlockQuestId": "q1",
    "expeditionQuestId": "lost", "required": "pickaxe:2,rope:1", "cost": "energy:10", "destroyObjectives": "pine:4",
    "collectObjectives": "waterbucket:3", "slayObjectives": "wolf:2", "resqueObjectives": "smith:1",
    "blockerableObjectives": "bridge:1", "rewards": "soft:5", "rewardedOffers": "wood:9"}],
  "quests": [{"id": "lost", "locality": "mines", "openLocality": "varada", "targetType": "resque",
    "unlockQuestId": "q2", "targetValue": "count:2", "rewards": "hard:5"}]},
"factories": {"values": [{"id": "ropes", "collectableType": "rope", "maxCollectables": "jute:20",
  "requiredCollectables": "jute:2", "amount": 1, "duration": 4}]},
"hurdles": {
  "values": [{"type": "pine", "displayLevels": "0.5", "emitLevels": "0:wood:2", "toolType": "pickaxe", "toolLevel": 1,
    "baseHealth": 6, "rewardFactor": 0.5, "rewardValue": 2, "renderDamage": "1-2"}],
  "groups": [{"id": "grove", "unlockQuestId": "q1"}]},
"npc": {"entries": [{"type": "smith", "buildingType": "dormitory", "requiredCollectables": "steak:1", "hungry": true}]},
"params": {"default": {"BootstrapSoftValue": 25, "HungerEnableAfterQuest": "q2", "HungerPerSecond": 0.01,
  "HurdleDamageRange": "1-3", "BundlesForceLoadHome": true}},
"character": {
  "speeds": [{"type": "varada", "value": 5.5}],
  "boosters": [{"type": "speed", "afterQuestId": "q1", "duration": 60.0, "factor": 1.5}],
  "capacities": [{"type": "aquatic", "enabled": true, "maxAmount": 30, "renderAmount": 10, "renderMultiplier": 0.5}]},
"progress": {
  "quests": [{"id": "q1", "actionType": "collect", "locality": "home", "focusObjectType": "dig_hole",
    "focusObjectId": "h1", "targetValueType": "collectable", "targetValue": "wood:5", "rewards": "soft:3",
    "titleKey": "quest.q1"}],
  "cutscenes": [{"id": "intro", "beforeQuestId": "q1", "afterQuestId": "q2"}],
  "sicks": [{"id": "cough", "type": "pneumonia", "startsQuestId": "q1", "endsQuestId": "q2", "ignoreNpc": "npc:smith"}],
  "events": [{"id": "slide", "afterQuestId": "q1", "values": "obstacle:pass"}],
  "signs": [{"id": "north", "locality": "mountain_pass", "unlockQuestId": "q2"}]},
"sinks": {
  "values": [{"unlockedObjects": "building:smithy", "id": "s1", "afterQuestId": "q1", "requiredValues": "wood:8"}],
  "blockers": [{"type": "bridge", "required": "wood:10,rope:2"}]},
"store": {"default": [{"productId": "chest", "active": true, "contents": [{"type": "hard", "value": "50"}],
  "tags": ["shop"], "requirements": [{"type": "non_consumable"}, {"type": "ads", "value": ""}],
  "features": [{"type": "most_popular"}]}]},
"tools": {
  "pickaxe": [{"requiredObjects": "building:smithy", "level": 2, "levelUpClaim": true, "levelUpSeconds": 5,
    "levelUpCollectables": "iron:1", "baseDamage": 2, "renderDamageMultiplier": 3}],
  "bow": [{"requiredObjects": "building:lodge", "level": 1, "baseDamage": 4, "baseRadius": 6, "levelUpClaim": true,
    "levelUpSeconds": 5, "levelUpCollectables": "skin:2"}]},
"trader": {"values": [{"id": "saw", "collectable": "saw:1", "tool": "bow:1", "questIndexRange": "2-7",
  "requiredCollectables": "skin:3", "buildingType": "dormitory", "tradeTimeSeconds": 60, "adsSkipSeconds": 30,
  "maxCount": 1}]},
"train": {"values": [{"iterationIndexRange": "0-5", "requiredCollectables": "coal:5",
  "receiveRangeCollectables": "iron:1:3", "trainTimeSeconds": 600, "adsSkipSeconds": 120}]},
"holes": {"values": [{"type": "none", "rewardCollectable": "fossil:1", "toolType": "dig_shovel"}]},
"collections": {"values": [{"id": "dinosaur", "nameKey": "collections.dinosaur",
  "requiredCollectables": "dinosaurhead:1,dinosaurarm:2", "rewardCollectables": "hard:20"}]}
})";

TEST(Params, AllSectionsAreWrittenBackAsTheyWereRead) {
    // Both sides are compared as parsed JSON, so the line breaks and spaces of the document do not
    // matter.
    Json expected = ParseJson(Document);
    Json written = ParseJson(ToJson(FromJson<ParamsWrapper>(Document)));
    // One for each top-level key of the document; a new section must be added there and counted
    // here. The assertion ends the test at once, before the tuning values are looked up in a
    // result of the wrong shape.
    ASSERT_EQ(written.size(), 21u);

    // Tuning values that the document lacks come back as zero, and absent texts not at all.
    Json& values = written["params"]["default"];
    // This goes over the written keys, so it also meets the ones that the document leaves out. For
    // those the look-up falls back to false or 0, by the type of the written value;
    // BootstrapSoftValue, which the document has, must be 25.
    for (const auto& [key, value] : values.items()) {
        const Json zero = value.is_boolean() ? Json(false) : Json(0);
        EXPECT_EQ(value, expected["params"]["default"].value(key, zero)) << key;
    }
    // The other direction: a key of the document that got lost on writing is not met by the loop
    // above, and the assignment below would hide it from the last comparison.
    for (const auto& [key, value] : expected["params"]["default"].items()) EXPECT_TRUE(values.contains(key)) << key;
    // This is a reference into the written document, so the assignment replaces the section there.
    // The zeros that were just checked would otherwise count as differences.
    values = expected["params"]["default"];

    // On failure the message is a JSON patch from the expected to the written document, which
    // lists the paths that differ.
    EXPECT_TRUE(written == expected) << Json::diff(expected, written).dump(1);
}

TEST(Params, AFaultNamesItsPlace) {
    // Places are counted from 0, so the cost without an amount in the second level is at
    // levels[1]. That case also shows that a fault inside a compact text is reported with the path
    // of its field.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"store":{"default":[{"requirements":[{"type":"often"}]}]}})", "store.default[0].requirements[0].type"},
        {R"({"expeditions":{"levels":[{},{"cost":"energy"}]}})", "expeditions.levels[1].cost"},
        {R"({"params":{"default":{"SaloonRatsCount":[]}}})", "params.default.SaloonRatsCount"},
    };
    for (const auto& [text, path] : cases) {
        // The message need only contain the path; the rest of its wording is free to change.
        EXPECT_THAT([&] { FromJson<ParamsWrapper>(text); }, ThrowsMessage<FormatError>(HasSubstr(path)));
    }
    // Half a document is not valid JSON, and that too must arrive as the same kind of error as a
    // bad value.
    EXPECT_THROW(FromJson<ParamsWrapper>(Document.substr(0, Document.size() / 2)), FormatError);
}

TEST(Params, TheLastHurdleOfATypeWins) {
    const auto hurdles = FromJson<HurdlesWrapper>(R"({"values":[{"type":"pine"},{"type":"Pine"}]})");
    // Both spellings end up under the key "pine", where the second entry replaces the first.
    EXPECT_EQ(hurdles->AsValue("pine"), hurdles->Values[1]);
    // The look-up itself does not fold case, so callers have to pass the lower-case name.
    EXPECT_FALSE(hurdles->AsValue("Pine"));
}

TEST(Params, CharacterLookUpsAnswerOnlyForTheirTypes) {
    const auto character = FromJson<CharacterWrapper>(R"({
        "boosters": [{"type":"none","factor":9}, {"type":"speed","factor":2}, {"type":"speed","factor":3}],
        "capacities": [{"type":"wood","maxAmount":5}, {"type":"aufeis","maxAmount":7}]})");
    // Here the first entry of a type wins, 2 and not 3, the opposite of the hurdles.
    EXPECT_EQ(PlayerExtensions::Factor(character->Boosters, BoosterType::Speed), 2);
    // The entry for "none" with its factor of 9 is passed over. The answer is 1, as for a type
    // without an entry, and multiplying by it changes nothing.
    EXPECT_EQ(PlayerExtensions::Factor(character->Boosters, BoosterType::None), 1);
    EXPECT_EQ(PlayerExtensions::Factor(character->Boosters, BoosterType::Powerful), 1);
    EXPECT_EQ(PlayerExtensions::MaxAmount(character->Capacities, CollectableType::Aufeis), 7);
    // Wood has an entry of 5 and still gets 0: an entry alone does not give a kind a capacity.
    EXPECT_EQ(PlayerExtensions::MaxAmount(character->Capacities, CollectableType::Wood), 0);
    // The text has no speeds at all, and the look-up answers 0 for the absent list.
    EXPECT_EQ(PlayerExtensions::Value(character->Speeds, MovementType::Walk), 0);
}

TEST(Params, CounterTextsFailOnlyWhereTheyAreMalformed) {
    // The last reward is malformed, yet this call does not throw: entries are parsed one at a
    // time, as the iterator reaches them.
    const auto rewards = CounterOrders::GetRewardsValues("SOFT:3, hard:2:5, wood:1:");
    auto reward = rewards.begin();
    // Each step reads an entry and moves on, so after two of them the iterator stands at
    // "wood:1:", whose upper bound is missing. Reading that one throws.
    EXPECT_TRUE((*reward++).Range->Equals(Range{3}));
    EXPECT_TRUE((*reward++).Range->Equals(Range{2, 5}));
    EXPECT_THROW(*reward, FormatError);
    // In a request the third part is a probability; in a reward it is the upper bound of the
    // amount.
    EXPECT_EQ((*CounterOrders::GetRequestsValues("steak:2:0.75").begin()).Probability, 0.75f);
    EXPECT_TRUE(CounterOrders{}.Requests().empty());
}

TEST(Params, EnemyTextsAreParsedWhenRead) {
    // The entry holds raw texts, so the incomplete "true:3" does no harm until Escape is called,
    // and Attack works beside it.
    const EnemyEntry wolf{.AttackText = " TRUE : 0 : 1.5 : x", .EscapeText = "true:3", .PoisesText = "0.5:1, 0.2:1.5"};
    // Case, spaces and a surplus fourth part are all tolerated.
    EXPECT_TRUE(wolf.Attack().Enabled);
    EXPECT_EQ(wolf.Attack().Seconds, 1.5f);
    // Two numbers must follow the flag, as in "true:3:8"; a missing one is not taken as 0.
    EXPECT_THROW(wolf.Escape(), FormatError);
    // An absent text means switched off and is no fault, while absent poises, below, give no list.
    EXPECT_FALSE(wolf.Detect().Enabled);
    EXPECT_THAT(Map(*wolf.Poises(), &EnemyPoise::Ratio), testing::ElementsAre(0.5f, 0.2f));
    EXPECT_FALSE(EnemyEntry{}.Poises());
    // Spaces round an id are trimmed, but the trailing comma still yields an empty last id.
    EXPECT_THAT(EnemyAreaEntry{.EnemyIdsText = "grey, white,"}.EnemyIds(), testing::ElementsAre("grey", "white", ""));
}

TEST(WorldCollectables, KeepsAbsentListsAbsent) {
    // The first world has no "versionsData" and the second has one, so a single text covers both
    // cases.
    constexpr std::string_view text = R"({"values":[{"worldName":"cave"},{"worldName":"forest","versionsData":)"
                                      R"([{"version":"default","collectableTypes":["gold_ore"]}]}]})";
    // The raw texts are compared, so the order of the keys and the lack of spaces count. The cave
    // must come back without the key, neither as null nor as an empty list.
    EXPECT_EQ(ToJson(FromJson<WorldCollectablesDataWrapper>(text)), text);
}

}  // namespace
}  // namespace Borea
