#pragma once
// The table's templates ("Prefabs/…"): announcement backgrounds and words
// with their clips, the count banners, the number display, the koi-koi and
// dealt-hand banners, the plates, their labels and glows. Each builds its
// node tree from the art's pictures.
#include "engine/Engine.h"

namespace koikoi::table {

// Registers every table template with the engine's resources (once per engine).
void registerTablePrefabs(engine::Engine& engine);

}  // namespace koikoi::table
