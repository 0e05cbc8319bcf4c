#pragma once

#include <string>

#include "model/Model.h"

namespace Tarnis {

/// The keys and addresses of this build, from `content/settings/publisher.json`.
struct PublisherSettings {
    static PublisherSettings Load();

    std::string AndroidKey;
    std::string AppleKey;
    /// The settings servers. Without one the game plays on its fallback configuration.
    std::string DevelopHost;
    std::string MasterHost;
    /// Where the privacy policy and the terms lie.
    std::string SiteUrl;
    std::string AppStoreUrl;
    std::string GooglePlayUrl;

    static void Fields(auto&& field) {
        field("androidKey", &PublisherSettings::AndroidKey);
        field("appleKey", &PublisherSettings::AppleKey);
        field("developHost", &PublisherSettings::DevelopHost);
        field("masterHost", &PublisherSettings::MasterHost);
        field("siteUrl", &PublisherSettings::SiteUrl);
        field("appStoreUrl", &PublisherSettings::AppStoreUrl);
        field("googlePlayUrl", &PublisherSettings::GooglePlayUrl);
    }
};

}  // namespace Tarnis
