// What a factory needs of the configuration, and of the locality that places it.
#include "base/Format.h"
#include "base/RecordJson.h"
#include "buildings/factory/FactoryBehaviour.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/templates/Templates.h"
#include "model/collectables/CompositeCollectable.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "scene/core/WorldBehaviour.h"

namespace Tools {
namespace {

using namespace Borea;

/// A row that takes no time makes products without end, and an input without room can never start one.
void CheckValues(Check& check, const ParamsWrapper& params) {
    const List<FactoryValue>& values = OrBlank(params.Factories).Values;
    for (int row = 0; row < values.Count(); ++row) {
        const FactoryValue& value = *values[row];
        const auto add = [&](const std::string& message) {
            check.Add(check.Load<Configuration>().FileOf(Format("factories.values[{0}]", row)), value.Id, message);
        };
        if (!(value.Duration > 0)) add("needs a duration of more than 0 seconds");
        if (value.RequiredCollectables.empty()) add("needs the inputs that one cycle takes");
        const CompositeCollectable capacity{value.MaxCollectables};
        for (const Shared<Collectable>& input : value.RequiredCollectables) {
            if (capacity.Safe(input->Type) < input->Amount) {
                add(Format("needs room for at least {0} of {1} in maxCollectables", input->Amount, input->Type));
            }
        }
    }
}

/// A placed factory is bound only when its locality lists it, and works only with its row.
void CheckPlaced(Check& check, const ParamsWrapper& params) {
    check.Load<Templates>().ForEach<WorldBehaviour>([&](const std::string& file, const WorldBehaviour& world) {
        for (const Ref<FactoryBehaviour>& factory :
             world.Owner().GetComponentsInChildren<FactoryBehaviour>(Inactive::Include)) {
            const std::string id = factory->Id();
            const bool isListed = Any(world.Factories, [&](const Ref<StoreBehaviour>& listed) {
                return listed.Get() == static_cast<StoreBehaviour*>(factory.Get());
            });
            if (!isListed) check.Add(file, id, "is a factory that the WorldBehaviour's factories do not list");
            if (!FirstOrDefault(OrBlank(params.Factories).Values, HasId(id))) {
                check.Add(file, id, "is a factory without a row in factories.values");
            }
        }
    });
}

void CheckFactories(Check& check) {
    const auto params = FromParsedJson<ParamsWrapper>(check.Load<Configuration>().Document());
    CheckValues(check, *params);
    CheckPlaced(check, *params);
}

const Registered<Rule> rule{{.Name = "factories", .Run = CheckFactories}};

}  // namespace
}  // namespace Tools
