/*
 * Awaits a request chain: finds its awaiter, suspends only if that one is not yet completed, and
 * takes the result from `GetResult` on both paths.
 */
#include "http/requests/Executors.h"

#include "http/Context.h"
#include "http/requests/RequestExtensions.h"

namespace Pluvo {

Base::Task<std::any> ExecuteAsync(RequestPointer request, const ValueType* resultType) {
    const auto awaiter = RequestExtensions::ResolveAwaiter(request, *resultType, *Context::Required());
    if (!awaiter->IsCompleted()) {
        const Base::CompletionSource<> completion;
        awaiter->OnCompleted([completion] { completion.TrySetResult(); });
        co_await completion.Task();
    }
    co_return awaiter->GetResult();
}

}  // namespace Pluvo
