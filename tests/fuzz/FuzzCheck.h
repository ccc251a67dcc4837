// The check of the fuzz targets: a broken invariant stops the process at once,
// naming itself, so that libFuzzer (or the seed replay) reports the input.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(Condition)                                                                    \
    do {                                                                                           \
        if (!(Condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #Condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
