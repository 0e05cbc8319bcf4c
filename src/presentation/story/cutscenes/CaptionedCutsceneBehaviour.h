#pragma once

#include "presentation/cutscenes/CutsceneBehaviour.h"

namespace Borea {

/// A cutscene that opens with a caption card, and may end with another.
class CaptionedCutsceneBehaviour : public CutsceneBehaviour {
public:
    using CutsceneBehaviour::RenderAsync;
    /// Lasts for the cards and the timeline, and fails when any of them does.
    Task<> RenderAsync() final;

protected:
    explicit CaptionedCutsceneBehaviour(std::string openingKey, std::string closingKey = {})
        : _openingKey(std::move(openingKey)), _closingKey(std::move(closingKey)) {}

private:
    Task<> ShowCardAsync(std::string key);

    std::string _openingKey;
    std::string _closingKey;
};

/// The night on which the bandits set fire to Varada.
class BurnVaradaCutsceneBehaviour final : public CaptionedCutsceneBehaviour {
public:
    BurnVaradaCutsceneBehaviour() : CaptionedCutsceneBehaviour("cutscene.burn-varada") {}
};

/// The father comes home.
class DadArrivalCutsceneBehaviour final : public CaptionedCutsceneBehaviour {
public:
    DadArrivalCutsceneBehaviour() : CaptionedCutsceneBehaviour("cutscene.dad-arrival") {}
};

/// The bandits empty the train.
class TrainRobberyCutsceneBehaviour final : public CaptionedCutsceneBehaviour {
public:
    TrainRobberyCutsceneBehaviour()
        : CaptionedCutsceneBehaviour("cutscene.train-robbery-1", "cutscene.train-robbery-2") {}
};

}  // namespace Borea
