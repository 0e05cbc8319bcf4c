/*
 * Answers each privacy question with a constant and ignores requests to change consent, so the
 * status stays granted even after a revocation.
 */
#pragma once

#include "framework/privacy/IPrivacyService.h"

namespace Tarnis {

/// Has consent, to which no law applies, and opens nothing.
class NopPrivacyService final : public IPrivacyService {
public:
    std::string PrivacyPolicyUrl() const override { return "https://example.com"; }
    std::string TermsOfServiceUrl() const override { return PrivacyPolicyUrl(); }
    bool GdprStatus() const override { return true; }
    // A definite no rather than an empty optional, which would mean that it is still undetermined.
    std::optional<bool> GdprApplicable() const override { return false; }
    bool OpenSupportUrl() override { return false; }
    void OpenTermsOfServiceUrl() override {}
    bool OpenRateAppPopup(int /*rateValue*/) override { return true; }
    void GrantGdprConsent() override {}
    void RevokeGdprConsent() override {}
};

}  // namespace Tarnis
