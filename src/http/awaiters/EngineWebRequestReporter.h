#pragma once

#include "base/Subscription.h"
#include "http/async/EngineAsyncOperation.h"
#include "http/requests/Verbs.h"

namespace Pluvo::EngineWebRequestReporter {

/// Tells the receiver, while it lives, the request's progress at the end of every physics step until the subscription
/// is disposed: the upload's for a request with a body, else the download's.
Base::Subscription AddReporterRef(ProgressRef progress, WebRequestPointer request);

}  // namespace Pluvo::EngineWebRequestReporter
