#pragma once

#include <string>

#include "framework/overlays/BaseOverlay.h"

namespace Engine {
class Text;
}

namespace Borea {

/// A caption card that cannot be dismissed and closes itself. Its argument is the caption's key.
class CutsceneInterludeOverlay final : public BaseOverlay<std::string> {
public:
    /// Seconds.
    static constexpr double Duration = 3;

    void Describe(Fields& field) override;
    Task<> RenderAsync(std::string key) override;

private:
    Ref<Text> _text;
};

}  // namespace Borea
