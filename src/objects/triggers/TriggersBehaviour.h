#pragma once

#include <vector>

#include "framework/injection/InjectContextBehaviour.h"
#include "presentation/render/RenderProviders.h"

namespace Borea {

class TriggerBehaviour;

/// Finds by id the triggers that were there, active or not, when it woke.
class TriggersBehaviour final : public InjectContextBehaviour, public ITriggersProvider {
public:
    std::optional<RenderObjects> TryFind(const std::string& id) override;

private:
    void OnInjectComplete() override;

    std::vector<Ref<TriggerBehaviour>> _triggers;
};

}  // namespace Borea
