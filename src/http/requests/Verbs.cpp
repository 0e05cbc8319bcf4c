/*
 * Gives a chain its HTTP method, and a progress header if the receiver was alive at construction,
 * even when it expires later.
 */
#include "http/requests/Verbs.h"

#include "http/requests/InternalHeaders.h"

namespace Pluvo {

VerbRequest::VerbRequest(RequestPointer next, std::string_view method, ProgressRef progress)
    : BaseRequest(std::move(next)),
      _method(method),
      _progress(std::move(progress)),
      _hasProgress(!_progress.expired()) {}

HeaderList VerbRequest::Headers() const {
    if (!_hasProgress) return {};
    return {{InternalHeaders::ProgressObject, _progress}};
}

}  // namespace Pluvo
