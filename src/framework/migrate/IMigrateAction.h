#pragma once

#include <string>

#include "base/Version.h"
#include "framework/Framework.h"

namespace Tarnis {

/// One upgrade of stored data. It runs at every start, on the versions it names, until it has succeeded once.
class IMigrateAction {
public:
    virtual ~IMigrateAction() = default;

    /// Names it in the record of attempts.
    virtual std::string Id() const = 0;
    virtual VersionRange Versions() const = 0;
    virtual Task<> ApplyAsync() = 0;
};

}  // namespace Tarnis
