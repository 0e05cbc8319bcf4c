/*
 * The callback holds the receiver weakly and so does not keep it alive: once the receiver has
 * gone, lock gives null and the step reports nothing.
 */
#include "http/awaiters/EngineWebRequestReporter.h"

#include "engine/platform/web/WebRequest.h"
#include "engine/scene/Application.h"

namespace Pluvo {

Base::Subscription EngineWebRequestReporter::AddReporterRef(ProgressRef progress, WebRequestPointer request) {
    return Engine::App().Add(Engine::Phase::Physics, [progress = std::move(progress), request = std::move(request)] {
        const auto receiver = progress.lock();
        if (receiver) (*receiver)(request->HasBody() ? request->UploadProgress() : request->DownloadProgress());
    });
}

}  // namespace Pluvo
