#pragma once

// What nearly every source of the game includes anyway. Sources still include what they use.
#include "base/Format.h"
#include "base/Precompiled.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "model/actions/Actions.h"
#include "model/params/ParamsWrapper.h"
#include "model/serialize/ISerializeService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
