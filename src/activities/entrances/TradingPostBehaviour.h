#pragma once

#include "world/store/StoreBehaviour.h"

namespace Borea {

class BuildingBehaviour;
class NoWorkerHintView;
class TradingPostView;
struct Building;
struct BuildingTrigger;

/// The trading post: its trade button shows at the entrance while the post is worked, and opens the trader's screen;
/// a post without its worker names the settler who is missing. Varada's post needs nobody.
class TradingPostBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

protected:
    void OnInitialized() override;

private:
    void OnBuildingUpdated(const Shared<Building>& building);
    void OnUiTriggerEnter(const BuildingTrigger& trigger);
    void OnUiTriggerExit();
    Task<> OnTradeClick();

    Ref<BuildingBehaviour> _building;
    Ref<NoWorkerHintView> _noWorkerView;
    Ref<TradingPostView> _tradingPostView;
};

}  // namespace Borea
