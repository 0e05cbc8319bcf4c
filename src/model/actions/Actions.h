#pragma once

// Every action. A component that dispatches only a few can include their own header instead.
#include "model/actions/BuildingActions.h"
#include "model/actions/CharacterActions.h"
#include "model/actions/ExpeditionActions.h"
#include "model/actions/IAction.h"
#include "model/actions/ObjectActions.h"
#include "model/actions/QuestActions.h"
#include "model/actions/SettlerActions.h"
#include "model/actions/SideActivityActions.h"
