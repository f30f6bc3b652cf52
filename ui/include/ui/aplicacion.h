// What the program sets up before its window: its name (no display name, so
// that Qt appends nothing to window and dialog titles) and its icon.
#pragma once

namespace kavro {

void PrepararAplicacion();

}  // namespace kavro
