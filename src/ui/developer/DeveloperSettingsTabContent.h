#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "world/store/IStore.h"

namespace Borea {

class BaseDeveloperTabView;

/// The page of one developer tab: the views it holds, initialised and rendered in order.
class DeveloperSettingsTabContent final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    std::vector<Ref<BaseDeveloperTabView>> Views() const { return _views; }
    virtual void Initialize();
    virtual void Render(WorldStore worldStore);

private:
    std::vector<Ref<BaseDeveloperTabView>> _views;
};

}  // namespace Borea
