#pragma once

#include <optional>
#include <string>

#include "framework/Framework.h"

namespace Tarnis {

/// Consent, and the publisher's pages.
class IPrivacyService {
public:
    virtual ~IPrivacyService() = default;

    virtual std::string PrivacyPolicyUrl() const = 0;
    virtual std::string TermsOfServiceUrl() const = 0;
    virtual bool GdprStatus() const = 0;
    /// None while it has not been determined.
    virtual std::optional<bool> GdprApplicable() const = 0;
    virtual bool OpenSupportUrl() = 0;
    virtual void OpenTermsOfServiceUrl() = 0;
    /// Tells whether the popup was shown.
    virtual bool OpenRateAppPopup(int rateValue) = 0;
    virtual void GrantGdprConsent() = 0;
    virtual void RevokeGdprConsent() = 0;
};

}  // namespace Tarnis
