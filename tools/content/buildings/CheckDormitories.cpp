// A dormitory shows one intact and one broken model for each level that the configuration gives it.
#include "base/Format.h"
#include "base/RecordJson.h"
#include "buildings/dormitory/DormitoryBehaviour.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/templates/Templates.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"

namespace Tools {
namespace {

using namespace Borea;

void CheckDormitories(Check& check) {
    const auto params = FromParsedJson<ParamsWrapper>(check.Load<Configuration>().Document());
    check.Load<Templates>().ForEach<DormitoryBehaviour>(
        [&](const std::string& file, const DormitoryBehaviour& dormitory) {
            const auto add = [&](const std::string& message) { check.Add(file, dormitory.Owner().Path(), message); };
            const int intact = dormitory.LevelModelCount();
            const int broken = dormitory.BrokenModelCount();
            // Uneven models are a problem whatever the configuration says, so this comes before
            // the levels are read and does not end the check.
            if (intact != broken) add(Format("has {0} intact models but {1} broken ones", intact, broken));

            int levels = 0;
            // The highest level counts, not the number of rows: rows for levels 1 and 3 ask for
            // three models of each look. Without a row, levels stays 0.
            for (const auto& level : OrBlank(params->Buildings).Levels) {
                if (level->Id == dormitory.Id()) levels = std::max(levels, level->Level);
            }
            // The scarcer look sets the limit. With 3 intact models, 2 broken ones and a top level
            // of 3, the dormitory gets both problems.
            if (levels > std::min(intact, broken)) {
                add(Format("buildings.levels gives \"{0}\" {1} levels, but it has models for {2}", dormitory.Id(),
                           levels, std::min(intact, broken)));
            }
        });
}

const Registered<Rule> rule{{.Name = "dormitories", .Run = CheckDormitories}};

}  // namespace
}  // namespace Tools
