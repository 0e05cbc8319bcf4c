#pragma once

#include "base/Record.h"

namespace Borea {
using namespace Base;
}  // namespace Borea
