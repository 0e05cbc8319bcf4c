#pragma once

namespace Tarnis {

/// Upgrades stored data during the bootstrap. Nothing calls it.
class IMigrateService {
public:
    virtual ~IMigrateService() = default;
};

}  // namespace Tarnis
