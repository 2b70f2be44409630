// Whether the heap stays flat over 1,000 scene changes and over an hour on the title menu.
#pragma once

namespace stress {

// Prints the growth of each. It says nothing under ASan, whose heap is its own.
bool memoryStaysFlat();

}  // namespace stress
