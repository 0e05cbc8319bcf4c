/*
 * Writes a small database file, starts the collectables service on it and asks which collectable
 * types a world and variation offer at a given quest. The fixture takes the file's text, so one
 * set of tests gets valid entries with duplicates and another gets broken text. The service reads
 * the file while it initializes, so the file, the folders and the quest parameters must be in
 * place before that.
 */
#include <fstream>
#include "activities/collections/CollectionsService.h"
#include "activities/collections/WorldCollectablesService.h"

#include "engine/platform/PlatformFacts.h"
#include "http/Context.h"
#include "support/TemporaryFolder.h"
#include "support/WorldRig.h"

namespace Borea {
namespace {

using namespace testing;

// The members of the rig are built before this struct's own, so the services can take the rig's
// parameters and logger.
struct WorldCollectablesFixture : WorldRig {
    explicit WorldCollectablesFixture(const std::string& database) {
        std::filesystem::create_directories(folder.Path() / "worlds");
        std::ofstream(folder.Path() / "worlds" / WorldCollectablesService::Filename) << database;
        app.Provide<PlatformFacts>(
            std::make_shared<PlatformFacts>(PlatformFacts{.DataFolder = folder.Path(), .AssetFolder = folder.Path()}));
        Configure(R"({
          "params": {"default": {"ArchaeologicalHolesEnableAfterQuestId": "dig"}},
          "progress": {"quests": [{"id": "wake"}, {"id": "dig"}, {"id": "later"}]}})");
        // Only started here, not waited for; the frames stepped by the Finish calls below give it
        // time to run.
        collections.InitializeAsync().Forget();
        Finish(Pluvo::Context::InitializeDefault(1));
        Finish(service.InitializeAsync());
    }

    // Steps the app until the task is done, but for 200 frames at most, so a task that hangs leads
    // to a failed expectation instead of a test that never ends.
    void Finish(Task<> task) {
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) app.Step();
        task.Forget();
    }

    // Makes the quest the active one in the journal and opens the world before asking, because the
    // answer depends on how far the quest line has come. An empty result means that nothing
    // matched or nothing is listed.
    std::vector<std::string> Find(std::string id, std::optional<std::string> variation, std::string_view quest) {
        draft.Journal = Share(Journal{.State = JournalState::Progress, .ActiveQuestId = std::string(quest)});
        Open();
        std::vector<std::string> names;
        for (CollectableType type : service.FindCollectableTypes(*State(), {std::move(id), std::move(variation)})) {
            names.push_back(NameOf(type));
        }
        return names;
    }

    TemporaryFolder folder;
    // The order of the members matters: the folder comes first, and the collections exist before
    // the service that refers to them.
    CollectionsService collections{params, logger};
    WorldCollectablesService service{collections, logger, serialize};
};

struct WorldCollectablesAnswers : WorldCollectablesFixture {
    WorldCollectablesAnswers()
        : WorldCollectablesFixture(R"({"values": [
            {"worldName": "forest", "versionsData": [
              {"version": "default", "collectableTypes": ["wood", "fossil", "stone"]},
              {"version": "north", "collectableTypes": ["iron"]},
              {"version": "north", "collectableTypes": ["coal"]},
              {"version": "bare"}]},
            {"worldName": "forest", "versionsData": [{"version": "default", "collectableTypes": ["meat"]}]}]})") {}
};

// "north" and "forest" both appear twice, and the later entries, coal and meat, must never show.
// No variation and an empty one both mean "default"; an unknown variation or a world name in
// another case gives an empty list without a log line.
TEST_F(WorldCollectablesAnswers, AVersionIsLookedUpByItsWorldAndVariationAndTheFirstEntryWins) {
    EXPECT_THAT(Find("forest", std::nullopt, "later"), ElementsAre("Wood", "Fossil", "Stone"));
    EXPECT_THAT(Find("forest", "", "later"), ElementsAre("Wood", "Fossil", "Stone"));
    EXPECT_THAT(Find("forest", "north", "later"), ElementsAre("Iron"));
    EXPECT_THAT(Find("forest", "bare", "later"), IsEmpty());
    EXPECT_THAT(Find("forest", "south", "later"), IsEmpty());
    EXPECT_THAT(Find("Forest", std::nullopt, "later"), IsEmpty());
    EXPECT_THAT(logger.Lines, IsEmpty());
}

// The holes are set to open after quest "dig", so while "dig" itself is active fossils are still
// left out; with "later" active they are listed, as the test above shows.
TEST_F(WorldCollectablesAnswers, FossilsAreListedOnlyOnceTheDigHolesAreOn) {
    EXPECT_THAT(Find("forest", std::nullopt, "wake"), ElementsAre("Wood", "Stone"));
    EXPECT_THAT(Find("forest", std::nullopt, "dig"), ElementsAre("Wood", "Stone"));
}

struct BrokenDatabase : WorldCollectablesFixture {
    BrokenDatabase() : WorldCollectablesFixture("{\"values\": [") {}
};

// A file that cannot be parsed does not stop the service: it still counts as initialized, logs one
// error and answers with empty lists.
TEST_F(BrokenDatabase, IsReportedOnceAndAnswersNothing) {
    EXPECT_TRUE(service.Initialized());
    EXPECT_THAT(logger.Lines, ElementsAre(StartsWith("ERROR Parse error in WorldCollectablesService exception=")));
    EXPECT_THAT(Find("forest", std::nullopt, "later"), IsEmpty());
}

}  // namespace
}  // namespace Borea
