#pragma once
// A rules header that reaches into the engine and SDL: tools/check_layers.sh
// must reject it (the LayersRejectLeak test).
#include <SDL.h>

#include "engine/Engine.h"
