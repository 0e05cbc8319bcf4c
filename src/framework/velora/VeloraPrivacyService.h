/*
 * Answers the game's privacy and support questions, building the two page addresses from the
 * configured site and passing consent, support and rating calls to the gateway service.
 */
#pragma once

#include "framework/privacy/IPrivacyService.h"
#include "framework/velora/IVeloraService.h"
#include "model/user/IUserService.h"
#include "sdk/publisher/PublisherSettings.h"

namespace Tarnis {

/// Consent and support through the publisher's SDK.
class VeloraPrivacyService final : public IPrivacyService {
public:
    // The site address is copied, so the settings may go away after construction, but both
    // services must outlive this object.
    VeloraPrivacyService(IUserService& users, IVeloraService& velora, const PublisherSettings& settings)
        : _users(users), _velora(velora), _siteUrl(settings.SiteUrl) {}

    // The parts are joined as they are, so `SiteUrl` must not end in a slash: "site/" would give
    // "site//privacy-policy".
    std::string PrivacyPolicyUrl() const override { return _siteUrl + "/privacy-policy"; }
    std::string TermsOfServiceUrl() const override { return _siteUrl + "/terms-of-use"; }
    bool GdprStatus() const override { return _velora.GetGdprStatus(); }
    std::optional<bool> GdprApplicable() const override { return _velora.GdprApplicable(); }
    // `Latest` may be null when there is no user; the support page then gets an empty text instead
    // of an id.
    bool OpenSupportUrl() override { return _velora.OpenSupportPage(_users.Latest() ? _users.Latest()->Id : ""); }
    void OpenTermsOfServiceUrl() override {}
    bool OpenRateAppPopup(int /*rateValue*/) override { return _velora.ShowRateAppPopup(); }
    void GrantGdprConsent() override { _velora.GrantGdprConsent(); }
    void RevokeGdprConsent() override { _velora.RevokeGdprConsent(); }

private:
    IUserService& _users;
    IVeloraService& _velora;
    std::string _siteUrl;
};

}  // namespace Tarnis
