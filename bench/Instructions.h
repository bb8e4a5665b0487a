#pragma once

#include <valgrind/callgrind.h>

// Instruction counts do not drift with the machine's load, so a regression shows even
// where times are noisy. Under callgrind started with --collect-atstart=no, only the code
// inside a CountedSection is counted; run anywhere else, a section costs nothing.
class CountedSection
{
public:
    CountedSection() { CALLGRIND_TOGGLE_COLLECT; }
    ~CountedSection() { CALLGRIND_TOGGLE_COLLECT; }

    CountedSection(const CountedSection &) = delete;
    CountedSection &operator=(const CountedSection &) = delete;
};
