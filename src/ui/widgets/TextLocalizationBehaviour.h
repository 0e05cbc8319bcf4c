#pragma once

#include <functional>
#include <string>

#include "base/Format.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Borea {

/// Fills a text from a localisation key whose places are filled in later. A fixed text needs only `Text`'s own "key".
class TextLocalizationBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override { RefreshText(); }

    /// The values for "{0}", "{1}" and so on. Without any, the text is shown as it is written.
    template <class... Params>
    void SetParams(Params... params) {
        _format = nullptr;
        if constexpr (sizeof...(params) > 0) _format = [=](std::string_view text) { return Format(text, params...); };
        RefreshText();
    }

    void RefreshText();

    const std::string& Key() const { return _key; }

private:
    Ref<Text> _text;
    std::string _key;
    std::function<std::string(std::string_view)> _format;
};

}  // namespace Borea
