#pragma once

#include "framework/injection/IBootstrapService.h"

namespace Tarnis {

/// Sets up the HTTP library, before which no request can be awaited.
class IPluvoService : public IBootstrapService {};

}  // namespace Tarnis
