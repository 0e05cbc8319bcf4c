/*
 * Reports tutorial steps through one asynchronous call, built on the user and analytics services.
 */
#pragma once

#include "framework/analytics/ITutorialService.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/user/IUserService.h"

namespace Borea {

/// Remembers the reported steps in the user's properties.
class RuntimeTutorialService final : public ITutorialService {
public:
    // Both services are borrowed and must outlive this object and its running tasks.
    RuntimeTutorialService(IUserService& users, IAnalyticsService& analytics) : _users(users), _analytics(analytics) {}

    Task<> EventAsync(TutorialStepType stepType) override;

private:
    IUserService& _users;
    IAnalyticsService& _analytics;
};

}  // namespace Borea
