/*
 * Keeps one-way switches that start false and are saved as part of the user's `Properties`.
 * `Fields` ties each flag to its key in the save.
 */
#pragma once

#include "model/Model.h"

namespace Borea {

/// Features that a completed quest has switched. A flag never goes back to false.
struct ParamsIndex {
    using Builder = RecordBuilder<ParamsIndex>;

    bool PeopleCountEnabled = false;
    bool ShopEnabled = false;
    bool EntryOffersEnabled = false;
    // The `Disabled` flags have the opposite sense to the others: false, the starting value, means
    // that nothing has been turned off yet.
    bool SaloonRatsDisabled = false;
    bool ChangeCityEnabled = false;
    bool ChangeCityPointerDisabled = false;

    static void Fields(auto&& field) {
        field("peopleCountEnabled", &ParamsIndex::PeopleCountEnabled);
        field("shopEnabled", &ParamsIndex::ShopEnabled);
        field("entryOffersEnabled", &ParamsIndex::EntryOffersEnabled);
        field("saloonRatsDisabled", &ParamsIndex::SaloonRatsDisabled);
        field("changeCityEnabled", &ParamsIndex::ChangeCityEnabled);
        field("changeCityPointerDisabled", &ParamsIndex::ChangeCityPointerDisabled);
    }
};

}  // namespace Borea
