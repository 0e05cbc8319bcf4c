#include "tools/ContentProject.h"

namespace Tools {

using WorldCollectablesCooking = ContentProject;

/// What an expedition level lists as found there comes from the scenery that its variation shows, including the parts
/// that only a later variation opens, and from none of those for a variation that the world does not name. A world that
/// its levels play only in its plain look is listed too.
TEST_F(WorldCollectablesCooking, ListsEachPlayedVariationOfAnExpeditionWorld) {
    Write("content/config/a.json", R"({
        "hurdles": {"values": [{"type": "fir", "emitLevels": "0:wood:2"}, {"type": "ore", "emitLevels": "0.5:iron:1,0:coal:1"}]},
        "expeditions": {"levels": [{"version": "pit-1:a:default"}, {"version": "pit-1:b:dusk"}, {"version": "pit-1:z:dusk"},
                                   {"version": "other-1:0:0"}, {"version": "plain-1::"}]}})");
    Write("content/templates/Hurdles/Places/Fir.json", "{}");
    Write("content/templates/Hurdles/Places/Ore.json", "{}");
    Write("content/templates/Worlds-Stripped/Localities/Home.json",
          R"({"children": [{"name": "Woods", "template": "Hurdles/Places/Fir"}]})");
    Write("content/templates/Worlds-Stripped/Pit/pit-1.json", R"({
        "VersionsBehaviour": {"variations": {"b": {"objects": ["Land/Deep"]}}},
        "children": [{"name": "Land", "children": [
            {"name": "Edge", "template": "Hurdles/Places/Fir"},
            {"name": "Deep", "children": [{"name": "Vein", "template": "Hurdles/Places/Ore"}]}]}]})");
    Write("content/templates/Worlds-Stripped/Other/other-1.json",
          R"({"children": [{"name": "Land", "template": "Hurdles/Places/Ore"}]})");
    Write("content/templates/Worlds-Stripped/Other/unplayed.json", R"({"children": []})");
    Write("content/templates/Worlds-Stripped/Plain/plain-1.json",
          R"({"children": [{"name": "Land", "template": "Hurdles/Places/Fir"}]})");
    CookWith({"collectables-database"});

    EXPECT_EQ(Asset("worlds/worlds-collectables-database.json"),
              R"({"values":[)"
              R"({"worldName":"home","versionsData":[{"version":"default","collectableTypes":["wood"]}]},)"
              R"({"worldName":"other-1","versionsData":[{"version":"default","collectableTypes":["iron","coal"]},)"
              R"({"version":"0","collectableTypes":["iron","coal"]}]},)"
              R"({"worldName":"pit-1","versionsData":[{"version":"default","collectableTypes":["wood"]},)"
              R"({"version":"a","collectableTypes":["wood"]},)"
              R"({"version":"b","collectableTypes":["wood","iron","coal"]},)"
              R"({"version":"z","collectableTypes":["wood"]}]},)"
              R"({"worldName":"plain-1","versionsData":[{"version":"default","collectableTypes":["wood"]}]}]})");
}

}  // namespace Tools
