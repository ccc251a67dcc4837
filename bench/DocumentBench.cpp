#include <benchmark/benchmark.h>

#include "clsLightingSet.h"

namespace {

// The value rules over all 28 slots, as the reader runs them after every read.
void BM_NormalizeAllSlots(benchmark::State& State) {
    clsLightingSet Set;
    for (auto _ : State) {
        for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
            Set.Slot(Index, "1x2");
        }
        for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
            Set.NormalizeField(Index);
        }
        benchmark::DoNotOptimize(Set.Slot(27));
    }
}
BENCHMARK(BM_NormalizeAllSlots);

} // namespace
