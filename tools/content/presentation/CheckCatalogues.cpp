/*
 * Looks up the sprites, templates and cutscenes that the game's kinds and its configuration call
 * for, and reports the absent ones against content/catalogues.json. Names come from two sources:
 * enumerations, expanded by EveryKind, and the parsed configuration, from which the later checks
 * gather levels, objectives, quests and offers. AssetName joins a folder and a name into a path,
 * which is then sought among the sprites or in the current AssetCatalogue; cutscenes are instead
 * matched by id against the loaded templates. Problems are added to the shared Check rather than
 * thrown, so one run can list many of them.
 */
#include <nlohmann/json.hpp>

#include <limits>
#include <set>

#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/templates/Templates.h"
#include "engine/ui/Sprite.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "model/objects/HurdleValue.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/QuestValueKinds.h"
#include "presentation/catalogues/AssetCatalogue.h"
#include "presentation/cutscenes/CutsceneBehaviour.h"

namespace Tools {
namespace {

using namespace Borea;
using Names = std::vector<std::string>;

constexpr std::string_view CataloguesFile = "content/catalogues.json";

/// The members of an enumeration but its first, None.
template <class Kind>
Names EveryKind() {
    Names names = Map(EnumValues<Kind>(), [](Kind kind) { return NameOf(kind); });
    // Relies on None being declared first: an enumeration that starts with a real kind would lose
    // that kind from the checks without any message.
    names.erase(names.begin());
    return names;
}

// A name passes with either a plain sprite or one that the catalogue gives for level 0, so a kind
// that only has levelled icons is not reported here. Whether each level has its own icon is left
// to RequireLevelIcons.
void RequireSprites(Check& check, std::string_view folder, const Names& names) {
    for (const std::string& name : names) {
        const std::string sprite = AssetName(folder, name);
        const bool exists = Sprite::Find(sprite) || !AssetCatalogue::Current().SpriteOfLevel(sprite, 0).empty();
        if (!exists) check.Add(CataloguesFile, sprite, "there is no such sprite");
    }
}

void RequireTemplates(Check& check, std::string_view folder, const Names& names) {
    // A path listed under awaitedTemplates may be absent without a problem. The key itself has to
    // exist, even with an empty list, because at() throws without it.
    const auto awaited = check.Project().ReadJson(CataloguesFile).at("awaitedTemplates").get<Names>();
    for (const std::string& name : names) {
        const std::string path = AssetName(folder, name);
        if (AssetCatalogue::Current().TemplateFamily(path).empty() && !Contains(awaited, path))
            check.Add(CataloguesFile, path, "there is no such template");
    }
}

// Most lists are read from the enumerations, so a new member needs its sprite, and for some kinds
// its template, as soon as it is declared. Names written out here belong to folders or entries
// that no enumeration supplies in this function.
void CheckKinds(Check& check) {
    RequireSprites(check, SpriteFolders::Items, EveryKind<CollectableType>());
    RequireSprites(check, SpriteFolders::Shop, {"Soft", "Hard"});
    RequireSprites(check, SpriteFolders::Tools, EveryKind<ToolType>());
    RequireSprites(check, SpriteFolders::Buildings, EveryKind<BuildingType>());
    RequireSprites(check, SpriteFolders::Portraits, Concat(EveryKind<NpcType>(), Names{"Player", "ShamanAndSmith"}));
    RequireSprites(check, SpriteFolders::Sicknesses, EveryKind<SickType>());
    RequireSprites(check, SpriteFolders::Enemies, EveryKind<EnemyType>());
    RequireSprites(check, SpriteFolders::Localities, EveryKind<LocalityType>());
    RequireSprites(check, SpriteFolders::Transports, EveryKind<TransportType>());
    RequireSprites(check, SpriteFolders::Hurdles, {"chest"});

    RequireTemplates(check, TemplateFolders::Items, EveryKind<CollectableType>());
    RequireTemplates(check, TemplateFolders::Sources, {"Default"});
    RequireTemplates(check, TemplateFolders::Settlers, EveryKind<NpcType>());
    RequireTemplates(check, TemplateFolders::Enemies, EveryKind<EnemyType>());
    RequireTemplates(check, TemplateFolders::Offers, {"Drop"});
}

/// A kind whose icon changes with its level has one of its own for every level that the configuration gives it, since
/// a level without one shows the highest.
void RequireLevelIcons(Check& check, std::string_view folder, const std::string& kind, const auto& levels) {
    const std::string family = AssetName(folder, kind);
    const AssetCatalogue& catalogue = AssetCatalogue::Current();
    // Asking for the largest possible level yields the highest icon there is. If that is the plain
    // family name, the kind keeps one icon for all its levels and there is nothing more to check.
    if (catalogue.SpriteOfLevel(family, std::numeric_limits<int>::max()) == family) return;
    for (const auto& level : levels) {
        const std::string own = fmt::format("{}-{}", family, level->Level);
        // The catalogue falls back to another icon when a level lacks its own, so a non-empty
        // answer proves nothing and the names are compared. If level 3 is answered with
        // "<family>-2", "<family>-3" is reported.
        if (catalogue.SpriteOfLevel(family, level->Level) != own)
            check.Add(CataloguesFile, own, "there is no such sprite");
    }
}

void CheckLevelIcons(Check& check, const ParamsWrapper& params) {
    if (params.Tools) {
        RequireLevelIcons(check, SpriteFolders::Tools, NameOf(ToolType::Pickaxe), params.Tools->PickaxeLevels);
        RequireLevelIcons(check, SpriteFolders::Tools, NameOf(ToolType::Bow), params.Tools->BowLevels);
    }
    if (params.Bonfire) {
        RequireLevelIcons(check, SpriteFolders::Buildings, NameOf(BuildingType::Bonfire), params.Bonfire->Levels);
    }
    if (!params.Buildings) return;
    for (const BuildingType type : EnumValues<BuildingType>()) {
        const auto levels = Filter(params.Buildings->Levels, Where(&BuildingLevel::Type, type));
        // Types without configured levels, None among them unless it is given some, are passed
        // over before any icon is looked up.
        if (!levels.empty()) RequireLevelIcons(check, SpriteFolders::Buildings, NameOf(type), levels);
    }
}

void CheckObjectives(Check& check, const ParamsWrapper& params) {
    if (!params.Expeditions) return;
    const auto typesOf = [](const auto& objectives) {
        // Objective types are lower-cased to match the sprite names, as with the "chest" that
        // CheckKinds asks for in the same hurdle folder.
        return Map(objectives, [](const auto& objective) { return ToLowerAscii(objective->Type); });
    };
    for (const Shared<ExpeditionLevel>& level : params.Expeditions->Levels) {
        RequireSprites(check, SpriteFolders::Hurdles, typesOf(level->DestroyObjectives));
        RequireSprites(check, SpriteFolders::Blockers, typesOf(level->BlockerableObjectives));
    }
}

/// A settler that a quest names is shown on the quest card by its id's own portrait when the world does not hold it.
void CheckQuestPortraits(Check& check, const ParamsWrapper& params) {
    if (!params.Progress) return;
    Names ids;
    for (const Shared<QuestValue>& quest : params.Progress->Quests) {
        const ActionType action = quest->ActionType;
        // These actions target settlers directly. Only the first settler of the target counts
        // towards the portraits, and a target with no settlers or an empty id adds none.
        if (action == ActionType::Deliver || action == ActionType::Rescue || action == ActionType::Talk) {
            const auto settlers = quest->TargetValueAs<NpcQuestValues>();
            if (settlers && !settlers->Values.empty() && !settlers->Values.front().Id.empty())
                ids.push_back(settlers->Values.front().Id);
        }
        const bool expedition = quest->TargetValueType == TargetValueType::Expedition && !quest->TargetValue.empty();
        // For a Trigger on an expedition the settler comes from the focus object instead, and only
        // if the focus is an Npc. The target "chest" is left out.
        if (action == ActionType::Trigger && expedition && quest->TargetValue != "chest" &&
            quest->FocusObjectType == ObjectType::Npc) {
            ids.push_back(quest->FocusObjectId);
        }
    }
    // Several quests can name one settler. Sorting puts equal ids side by side, which unique needs
    // in order to drop the repeats, so a missing portrait is reported once.
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    for (const std::string& id : ids) {
        const std::string sprite = AssetName(SpriteFolders::Portraits, id);
        if (!Sprite::Find(sprite))
            check.Add(CataloguesFile, sprite, "a quest names this settler, but it has no portrait");
    }
}

/// Every kind that an offer in the world can hold has the heap that it shows: a hurdle's drop gives the first kind it
/// emits, and a level's stands give its rewarded offers.
void CheckOfferItems(Check& check, const ParamsWrapper& params) {
    // A set, so that a kind offered by many hurdles or levels is looked up and reported once.
    std::set<CollectableType> offered;
    if (params.Hurdles) {
        for (const Shared<HurdleValue>& hurdle : params.Hurdles->Values) {
            const auto emit = FirstOrDefault(hurdle->EmitLevels());
            // A hurdle counts only with a positive reward factor and a first emit level that holds
            // a collectable; a hurdle without emit levels gives a null emit and is skipped.
            if (hurdle->RewardFactor > 0 && emit && emit->Collectable) offered.insert(emit->Collectable->Type);
        }
    }
    if (params.Expeditions) {
        for (const Shared<ExpeditionLevel>& level : params.Expeditions->Levels) {
            for (const Shared<Collectable>& each : level->RewardedOffers) offered.insert(each->Type);
        }
    }
    // None stands for no item and has no template to look for, yet an emit level or an offer may
    // carry it into the set.
    offered.erase(CollectableType::None);
    for (const CollectableType type : offered) {
        const std::string path = AssetName(TemplateFolders::OfferItems, type);
        if (!AssetCatalogue::Current().FindTemplate(path))
            check.Add(CataloguesFile, path, "an offer in the world holds this kind, but there is no such template");
    }
}

void CheckCutscenes(Check& check, const ParamsWrapper& params) {
    // Starts from all the ids that are wanted, three fixed ones and those of the configured
    // cutscenes, and strikes out each id that a template claims. What remains has no cutscene.
    Names missing{"intro", "introduce", "take-chest"};
    if (params.Progress) missing = Concat(missing, Map(params.Progress->Cutscenes, &CutsceneValue::Id));
    check.Load<Templates>().ForEach<CutsceneBehaviour>([&](const std::string& file, const CutsceneBehaviour& cutscene) {
        // A CutsceneBehaviour outside the cutscene folder does not count, so an id found only
        // there is still reported as missing.
        if (!Contains(file, AssetName("templates/", TemplateFolders::Cutscenes))) return;
        for (const std::string& id : cutscene.Ids()) std::erase(missing, id);
    });
    for (const std::string& id : missing) check.Add(CataloguesFile, id, "no cutscene has this id");
}

void CheckCatalogues(Check& check) {
    // The catalogue is read through the application that the templates run in.
    check.Load<Templates>();
    CheckKinds(check);
    // The helpers below test the sections they read for null, so a configuration without one of
    // them skips its checks instead of failing.
    const auto params = FromParsedJson<ParamsWrapper>(check.Load<Configuration>().Document());
    CheckLevelIcons(check, *params);
    CheckObjectives(check, *params);
    CheckQuestPortraits(check, *params);
    CheckOfferItems(check, *params);
    CheckCutscenes(check, *params);
}

const Registered<Rule> rule{{.Name = "catalogues", .Run = CheckCatalogues}};

}  // namespace
}  // namespace Tools
