#pragma once

namespace platform {

// Draws evenly from 0 to `bound` - 1 with the default generator, whose sequence is the same on
// every run and every system. `bound` must be positive. Any task may call it.
int random_below(int bound);

}  // namespace platform
