#pragma once

#include "base/Record.h"

namespace Tarnis {
using namespace Base;
}  // namespace Tarnis

namespace Borea {
using namespace Base;
using namespace Tarnis;
}  // namespace Borea
