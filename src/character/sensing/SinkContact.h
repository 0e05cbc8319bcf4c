#pragma once

#include "framework/Framework.h"

namespace Borea {

class SinkBehaviour;

/// The character has entered or left a delivery point.
struct SinkContact {
    Ref<SinkBehaviour> Sink;
    bool Entered = false;
};

}  // namespace Borea
