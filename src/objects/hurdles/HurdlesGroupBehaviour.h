#pragma once

#include <string>

#include "world/store/StoreBehaviour.h"

namespace Borea {

/// Keeps the hurdles below it out of the world until the quest line reaches the group's unlock quest.
class HurdlesGroupBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    const std::string& Id() const { return _id; }

private:
    void OnInitialized() override;
    void OnQuestChanged(const std::string& questId);

    std::string _id;
};

}  // namespace Borea
