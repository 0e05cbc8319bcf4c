/*
 * Gathers the configuration's sections into one root record, each behind a pointer that is null
 * when the section is absent. `Fields` drives the generic walks: `MissingSections` tests each
 * pointer it is handed, and `NegativeFinder` descends through those that are set.
 * `WithLivableDelays` replaces one section in a copy of the root and leaves the original as it
 * was.
 */
#pragma once

#include <string>
#include <vector>

#include "model/params/HurdlesWrapper.h"
#include "model/params/ParamsSections.h"

namespace Borea {

/// The remote configuration. A section that the document lacks is absent.
struct ParamsWrapper {
    Shared<AdsWrapper> Ads;
    Shared<BonfireWrapper> Bonfire;
    Shared<BuildingsWrapper> Buildings;
    Shared<CollectablesWrapper> Collectables;
    Shared<CounterWrapper> Counter;
    Shared<EmittersWrapper> Emitters;
    Shared<EnemiesWrapper> Enemies;
    Shared<ExpeditionsWrapper> Expeditions;
    Shared<FactoriesWrapper> Factories;
    Shared<HurdlesWrapper> Hurdles;
    Shared<NpcWrapper> Npc;
    // The key is `params`, not the member's name, hence the `params.default` that
    // `MissingSections` adds when the inner record is null.
    Shared<ValuesWrapper> Values;
    Shared<CharacterWrapper> Character;
    Shared<ProgressWrapper> Progress;
    Shared<SinksWrapper> Sinks;
    Shared<StoreWrapper> Store;
    Shared<ToolsWrapper> Tools;
    Shared<TraderWrapper> Trader;
    Shared<TrainWrapper> Train;
    Shared<HolesWrapper> Holes;
    Shared<CollectionsWrapper> Collections;

    /// The keys of the sections that the document lacks, and "params.default" without the tuning values; empty for a
    /// whole configuration.
    std::vector<std::string> MissingSections() const;

    // A new section must be listed here as well as declared above; otherwise it is neither
    // reported as missing nor searched for negative numbers.
    static void Fields(auto&& field) {
        field("ads", &ParamsWrapper::Ads);
        field("bonfire", &ParamsWrapper::Bonfire);
        field("buildings", &ParamsWrapper::Buildings);
        field("collectables", &ParamsWrapper::Collectables);
        field("counter", &ParamsWrapper::Counter);
        field("emitters", &ParamsWrapper::Emitters);
        field("enemies", &ParamsWrapper::Enemies);
        field("expeditions", &ParamsWrapper::Expeditions);
        field("factories", &ParamsWrapper::Factories);
        field("hurdles", &ParamsWrapper::Hurdles);
        field("npc", &ParamsWrapper::Npc);
        field("params", &ParamsWrapper::Values);
        field("character", &ParamsWrapper::Character);
        field("progress", &ParamsWrapper::Progress);
        field("sinks", &ParamsWrapper::Sinks);
        field("store", &ParamsWrapper::Store);
        field("tools", &ParamsWrapper::Tools);
        field("trader", &ParamsWrapper::Trader);
        field("train", &ParamsWrapper::Train);
        field("holes", &ParamsWrapper::Holes);
        field("collections", &ParamsWrapper::Collections);
    }
};

}  // namespace Borea

// Keeps the files that include this header from instantiating the schema implicitly;
// ParamsWrapper.cpp holds the explicit instantiation.
extern template const Base::RecordSchema& Base::SchemaOf<Borea::ParamsWrapper>();
