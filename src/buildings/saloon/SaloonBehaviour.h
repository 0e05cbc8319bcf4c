#pragma once

#include <string>
#include <vector>

#include "engine/scene/templates/Template.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Borea {

class BuildingInsideBehaviour;
class SaloonRatBehaviour;
struct BuildingIndex;

/// The rats of the saloon's cellar: there while the character is down there, until the story drives them out.
class SaloonBehaviour final : public StoreBehaviour {
public:
    static constexpr int BasementFloor = 0;

    void Describe(Fields& field) override;

    /// Until the story has got far enough; the cellar's sound follows it.
    bool RatsAvailable() const;

    const Ref<BuildingInsideBehaviour>& Interior() const { return _insideBehaviour; }

    /// Those alive now, in the order they came.
    const std::vector<Ref<SaloonRatBehaviour>>& Rats() const { return _rats; }

private:
    void OnInitialized() override;

    /// The building id that the configuration gives the saloon.
    std::string SaloonId() const;
    void OnBuildingIndexChanged(const Shared<BuildingIndex>& index);
    Task<> OnQuestIdChanged();
    void CreateRats();
    void DestroyRats();

    Ref<BuildingInsideBehaviour> _insideBehaviour;
    Template _ratTemplate;
    Ref<Collider> _ratArea;

    std::vector<Ref<SaloonRatBehaviour>> _rats;
};

}  // namespace Borea
