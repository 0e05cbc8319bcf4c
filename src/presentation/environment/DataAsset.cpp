/*
 * Reads a JSON file from the assets and lets the caller's `describe` pick the fields out of it.
 */
#include "presentation/environment/DataAsset.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Fields.h"

namespace Borea {

void ReadDataAsset(const std::string& path, const std::function<void(Fields&)>& describe) {
    const auto text = App().Assets().Read(path);
    if (!text) throw ContentError(path + ": there is no such file");
    try {
        const Json document = ParseJson(*text);
        FieldValue(document).ReadObject(describe);
    } catch (const Error& error) {
        // Puts the path before the cause, since an error from the parser or a field does not get
        // it otherwise.
        throw ContentError(path + ": " + error.what());
    }
}

}  // namespace Borea
