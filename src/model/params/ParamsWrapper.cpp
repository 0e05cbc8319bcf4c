/*
 * Instantiates the configuration's record schema and lists the sections that a configuration
 * lacks.
 */
#include "model/params/ParamsWrapper.h"

#include "base/RecordJson.h"

template const Base::RecordSchema& Base::SchemaOf<Borea::ParamsWrapper>();

namespace Borea {

std::vector<std::string> ParamsWrapper::MissingSections() const {
    std::vector<std::string> missing;
    Fields([&](std::string_view key, auto section) {
        if (!(this->*section)) missing.emplace_back(key);
    });
    // An absent section is already listed as `params`, so only a present one is looked into.
    if (Values && !Values->Default) missing.emplace_back("params.default");
    return missing;
}

}  // namespace Borea
