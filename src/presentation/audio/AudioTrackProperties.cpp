/*
 * Holds the table that says how each playable track sounds: its mixer group, volume range, fades
 * and reach. BuildTable writes it as rows of shared settings, each followed by the tracks that use
 * it, and spreads them into a map by track. TrackProperties builds that map on first use, finds
 * the track and turns its row into the public struct. MultiChannelAudioService asks it before it
 * starts a sound and drops a track that has no row. A new track therefore needs a place in one of
 * these lists before it can be heard.
 */
#include "presentation/audio/AudioTrackProperties.h"

#include <initializer_list>
#include <map>

namespace Borea {
namespace {

/// A row of the table, with its fades in seconds.
struct AudioParams {
    // The defaults describe a plain sound: the same everywhere, full volume, no fades. A row names
    // only what it sets itself, in the order of these fields, as designated initialisers require.
    float SpatialBlend = 0;
    // Each row in the table names one. It views one of the MG constants, which last for the whole
    // program, so the view stays valid.
    std::string_view MixerGroup;
    float MinVolume = 0;
    float MaxVolume = 1;
    // With both fades at 0, FadePossible is false for the track; a fade above 0 either way makes
    // it true.
    double FadeIn = 0;
    double FadeOut = 0;
    // Rows that leave this out get 1 metre; SetAudioSourceDistance in the service changes it for a
    // source that is playing.
    float Distance = 1;
};

std::map<AudioTrackType, AudioParams> BuildTable() {
    using enum AudioTrackType;
    std::map<AudioTrackType, AudioParams> table;
    const auto add = [&table](const AudioParams& row, std::initializer_list<AudioTrackType> tracks) {
        // emplace keeps the entry that is already there: a track listed twice sounds as its first
        // row says, without any error. To change a track's settings, move it to another list
        // instead of adding it to a second one.
        for (const AudioTrackType track : tracks) table.emplace(track, row);
    };

    // clang-format off
    // Music.
    add({.MixerGroup = MusicMG, .MinVolume = 0.25f, .MaxVolume = 0.55f, .FadeIn = 2, .FadeOut = 0.5}, {
        GameplayMusic1, ExpeditionMusic1});
    // Ambient beds.
    add({.MixerGroup = AmbientMG, .MinVolume = 0.25f, .MaxVolume = 0.55f, .FadeIn = 2, .FadeOut = 0.5}, {
        AmbientWind, CaveAmbient, FirstExpeditionAmbiant, SecondExpeditionAmbient, VaradaCityAmbient,
        MountainPassAmbient, RatsNest});
    // The interface and the cutscenes.
    add({.MixerGroup = UiMG}, {
        Tap1, UpgradePopupShow, UpgradePopupHide, TraderPopupShow, CurrentQuestClick, SettingsToggleClick,
        PopupCloseClick, QuestNew, QuestComplete, StoreTakeClick, StoreTradeClick, ClaimClick,
        UpgradePopupValuesChange, TalkButtonAppear, TalkButtonClick, DialogScreenShow, DialogSkipClick,
        NpcThoughtsAppear, CameraLookOnTarget, CameraLookOnPlayer, FreeRopeButtonAppear, TradingPostTimer,
        TradingClaimButtonAppear, PurchasedItemAppear, ResourcesNumberAppear, ResourcesNumberAppear1,
        ResourcesNumberAppear2, ResourcesNumberAppear3, TradeRewardAppear, TrainCutScene, UpgradeResultPopupShow,
        WolveCutScene, Avalanche, BrokenTrain, EnterToCave, ShamanCooking, SickVillagersCutscene, VillagersHeal,
        WarmedVillagers, FrozenWind, CelebratingCutScene, WolveCutScene2, ClockTicking, BurnVaradaCutScene,
        CatchingBanditsCutScene, DadArrivingCutScene, NightRubberyCutScene, SneakingToGangCampCutScene,
        VillagersGetSickCutSceane, CircusOpenCutScene, FeedingHorsesCutScene, LostVillagersCutScene,
        MagnatArrivalCutScene, RescueWagonCutScene, CornSpoilageCutscene, MountainsExplosionCutscene,
        ShamanKidnapping});
    // World sounds that are the same everywhere.
    add({.MixerGroup = SoundsMG}, {
        Explosion1, Explosion2, Explosion3, Explosion4, WickBurnLoop, ElixirUsing});
    // Footsteps, cloth and work.
    add({.SpatialBlend = 1, .MixerGroup = SoundsMG}, {
        CharacterWalking1, CharacterWalking2, CharacterWalking3, CharacterWalking4, CharacterWalking5,
        CharacterWalking6, CharacterWalking7, CharacterWalking8, Cloth, Cloth1, Cloth2, Cloth3, Cloth4, Cloth5,
        Cloth6, Cloth7, Npc1Walking, Npc1Walking1, Npc1Walking2, Npc1Walking3, Npc1Walking4, Npc1Walking5,
        Npc2Walking, Npc2Walking1, Npc2Walking2, Npc2Walking3, Npc2Walking4, Npc2Walking5, ForgeWorking,
        ForgeWorking1, ForgeWorking2, ForgeWorking3, ForgeWorking4, ForgeWorking5, ForgeWorking6, ForgeWorking7,
        RopeFactoryWorking, RopeFactoryNpc, RopeFactoryNpc1, RopeFactoryNpc2, RopeFactoryNpc3, RopeFactoryNpc4,
        RopeFactoryNpc5, SmelterWorking, SmelterManWorking, SmelterManWorking1, SmelterManWorking2,
        SmelterManWorking3, ForgeWorkLoop, GrillWorkLoop, RopeFactoryWorkLoop, SawmillFactoryWorkLoop,
        SmelterFactoryWorkLoop, StoneworkFactoryLoop});
    // Hits, pickups and building: a share of them carries any distance.
    add({.SpatialBlend = 0.7f, .MixerGroup = SoundsMG}, {
        WoodenHit, WoodenHit1, WoodenHit2, WoodenHit3, WoodenHit4, WoodenHit5, TreeShaking1, TreeShaking2,
        TreeShaking3, TreeShaking4, RockHit, RockHit1, RockHit2, RockHit3, RockHit4, RockHit5, BushHit, BushHit1,
        BushHit2, BushHit3, BushHit4, BushHit5, IronHit, IronHit1, IronHit2, IronHit3, IronHit4, IronHit5, TakeSoft,
        RopeConnected, RopeMoving, Unfreeze, CollectTool, RescueVoice1, RescueVoice2, RescueVoice3, BushBreak,
        BushBreak1, BushBreak2, BushBreak3, IronBreak, IronBreak1, IronBreak2, IronBreak3, RockBreak, RockBreak1,
        RockBreak2, RockBreak3, WoodenBreak, WoodenBreak1, WoodenBreak2, WoodenBreak3, MetalCanHit, MetalCanHit1,
        MetalCanHit2, MetalCanHit3, MetalCanHit4, MetalCanHit5, ResourcesSpend, ResourcesSpend1, ResourcesSpend2,
        ResourcesSpend3, ResourcesSpend4, BonfireUpgrade, ForgeBuild, RopeFactoryBuild, RopeAppear, RopeAppear1,
        RopeAppear2, RopeAppear3, DormitoryBuild, DormitoryCoinsAppear, DormitoryCoinsAppear1, DormitoryCoinsAppear2,
        DormitoryCoinsAppear3, TradingPost, SmelterBuild, IceCollect, IceCollect1, IceCollect2, IceCollect3,
        IceCollect4, IceCollect5, IceCollect6, IceCollect7, ResourcesClaimed, ResourcesClaimed1, ResourcesClaimed2,
        ResourcesClaimed3, SmithyBuild, StoneBrickCollecting, CollectFish, LadderStep1, LadderStep2, LadderStep3,
        LadderStep4});
    // Positional sounds, by how far they carry.
    add({.SpatialBlend = 1, .MixerGroup = SoundsMG, .Distance = 6}, {
        SmithyWorking, SmithyWorking1, SmithyWorking2, SmithyWorking3, SmithyWorking4, SmithyWorking5, SmithyWorking6,
        SmithyWorking7, BowShot1, BowShot2, BowShot3, BowShot4, BucketCollecting, HappyDog1, HappyDog2, HappyDog3,
        HappyDog4, NailCollecting, PlankCollecting, RopeReceiving, SteakCollecting, WolveDeath1, WolveDeath2,
        WolveDeath3, WolveDeath4, HammerPickUp, HappyGirl1, HappyGirl2, HappyGirl3, SawPickUp, ElixirCollecting,
        MetalGatesOpens, MineBridgeRepair, WoodenGatesOpens});
    add({.SpatialBlend = 1, .MixerGroup = SoundsMG, .Distance = 9}, {
        Impact1, Impact2, Impact3, Impact4, MineBridgeRepairBase1, MineBridgeRepairBase2, MineBridgeRepairBase3,
        MineBridgeRepairBase4, MineBridgeRepairRopes, MineBridgeRepairTop1, MineBridgeRepairTop2,
        MineBridgeRepairTop3, MineBridgeRepairTop4});
    // With a blend of 0.7, 0.3 of the sound ignores distance: at 9 metres the positional 0.7 has
    // died away and the 0.3 is still heard.
    add({.SpatialBlend = 0.7f, .MixerGroup = SoundsMG, .Distance = 9}, {
        DiggingTreasure, BuyCurrency, CurrencyFlyToHud, CatchFish1, CatchFish2, CatchFish3, CatchFish4, DropFish1,
        DropFish2, DropFish3, DropFish4, RowingOnBoat1, RowingOnBoat2, RowingOnBoat3, RowingOnBoat4});
    add({.SpatialBlend = 1, .MixerGroup = SoundsMG, .Distance = 10}, {
        DoorClose1, DoorClose2, DoorClose3, DoorOpen1, DoorOpen2, DoorOpen3, TrainBack, TrainLeaving,
        PoisonMakerWorkLoop});
    // Loops of their own kind.
    add({.SpatialBlend = 0.7f, .MixerGroup = SoundsMG, .MaxVolume = 0.8f, .FadeIn = 0.3, .FadeOut = 0.3}, {
        Shovelling});
    // The fades run between 0 and 0.8 over 0.3 seconds each way, as for the row above; only the
    // blend differs, so this one dies away with distance altogether.
    add({.SpatialBlend = 1, .MixerGroup = SoundsMG, .MaxVolume = 0.8f, .FadeIn = 0.3, .FadeOut = 0.3}, {
        BonfireLoop});
    add({.MixerGroup = SoundsMG, .FadeIn = 0.5, .FadeOut = 0.5, .Distance = 9}, {
        BoatSailingWaterLoop});
    // The longest reach in the table, 25 metres.
    add({.SpatialBlend = 1, .MixerGroup = SoundsMG, .Distance = 25}, {
        WaterAmbientLoop});
    // Positional like a world sound, yet in the music group, so SetMusicVolume switches it and
    // SetSoundVolume leaves it alone.
    add({.SpatialBlend = 1, .MixerGroup = MusicMG, .Distance = 20}, {
        SaloonPianoLoop});
    // clang-format on
    return table;
}

}  // namespace

std::optional<AudioTrackProperties> AudioPropertiesExtensions::TrackProperties(AudioTrackType trackType) {
    // Built at the first call and kept for the rest of the program; initialising a local static is
    // thread-safe, and later calls just search it.
    static const auto props = BuildTable();
    const auto found = props.find(trackType);
    // A track without a row, None included, gives nullopt, and the service's StartTrack then
    // returns without a sound.
    if (found == props.end()) return std::nullopt;

    const AudioParams& row = found->second;
    // Pitch and Spread are not part of the table, so they keep the struct's defaults of 1 and 180.
    // The fades turn from seconds into TimeSpan here, so a FadeIn of 0.3 becomes 300 milliseconds.
    return AudioTrackProperties{.AudioTrackType = trackType,
                                .SpatialBlend = row.SpatialBlend,
                                .MixerGroup = row.MixerGroup,
                                .MinVolume = row.MinVolume,
                                .MaxVolume = row.MaxVolume,
                                .FadeInTime = Base::TimeSpan::FromSeconds(row.FadeIn),
                                .FadeOutTime = Base::TimeSpan::FromSeconds(row.FadeOut),
                                .Distance = row.Distance};
}

}  // namespace Borea
