/*
 * Reads the publisher's settings from a JSON asset, and throws IoError if it is missing rather
 * than returning empty settings.
 */
#include "sdk/publisher/PublisherSettings.h"

#include "base/RecordJson.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"

namespace Tarnis {

PublisherSettings PublisherSettings::Load() {
    const std::string path = "settings/publisher.json";
    const auto text = Engine::App().Assets().Read(path);
    if (!text) throw IoError("the asset " + path + " is missing");
    return *FromJson<PublisherSettings>(*text);
}

}  // namespace Tarnis
