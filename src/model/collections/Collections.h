#pragma once

#include <string>

#include "model/collectables/Collectable.h"
#include "model/collectables/CollectableType.h"

namespace Borea {

/// A collection's rare piece in the current iteration.
struct CollectionRares {
    std::string CollectionId;
    Borea::CollectableType CollectableType{};

    static void Fields(auto&& field) {
        field("collectionId", &CollectionRares::CollectionId);
        field("collectableType", &CollectionRares::CollectableType);
    }
};

/// The progress of the collections, whose pieces are handed out in iterations.
struct Collections {
    using Builder = RecordBuilder<Collections>;

    List<Borea::CollectionRares> CollectionRares;
    /// Whether the first, guided iteration is over.
    bool TutorialDropsCompleted = false;
    /// The collection that this iteration leads to.
    std::string TargetCollectionId;
    /// How many of each piece may drop in this iteration.
    List<Collectable> IterationDropsLimits;
    /// How many of each piece have dropped in this iteration.
    List<Collectable> IterationUserDrops;

    static void Fields(auto&& field) {
        field("collectionRares", &Collections::CollectionRares);
        field("tutorialDropsCompleted", &Collections::TutorialDropsCompleted);
        field("targetCollectionId", &Collections::TargetCollectionId);
        field("iterationDropsLimits", &Collections::IterationDropsLimits);
        field("iterationUserDrops", &Collections::IterationUserDrops);
    }
};

}  // namespace Borea
