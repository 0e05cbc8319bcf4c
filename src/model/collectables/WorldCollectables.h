#pragma once

#include <string>

#include "model/collectables/CollectableType.h"

namespace Borea {

/// What can be found in one variation of a world.
struct WorldVersion {
    /// The plain variation is "default".
    std::string Version;
    List<CollectableType> CollectableTypes;

    static void Fields(auto&& field) {
        field("version", &WorldVersion::Version);
        field("collectableTypes", &WorldVersion::CollectableTypes);
    }
};

/// What can be found in one world content.
struct WorldCollectables {
    std::string WorldName;
    List<WorldVersion> VersionsData;

    static void Fields(auto&& field) {
        field("worldName", &WorldCollectables::WorldName);
        field("versionsData", &WorldCollectables::VersionsData);
    }
};

/// The database of what can be found where.
struct WorldCollectablesDataWrapper {
    List<WorldCollectables> Data;

    static void Fields(auto&& field) { field("values", &WorldCollectablesDataWrapper::Data); }
};

}  // namespace Borea
