// Cost of what a commit and the close write to the store, on the simulated platform: the logic's own
// share (paths, number forms, the one-step protocol), without the disk. bench/wine/run.sh --commit
// measures the same writes on a real file system under Wine.
#include "form/form1.h"
#include "platform/sim/sim_platform.h"
#include "store/store.h"

#include <benchmark/benchmark.h>

namespace {

struct StoreBench {
    kx::sim::SimPlatform sim;
    kx::Form1 f{sim.platform()};
    StoreBench() {
        f.stores.setDataFolder("C:\\Users\\teacher\\DAreri\\");
        sim.makeFolder(f.stores.savedir(), true);
        f.Text1.setText("60");
        for (int slot = 1; slot <= 30; ++slot)
            f.recent[slot] = static_cast<std::int16_t>(slot);
        f.count = 8;
    }
};

void SaveCommit(benchmark::State& state) {
    StoreBench b;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.f.stores.saveCommit(b.f.storeValues()));
}
BENCHMARK(SaveCommit);

// The close after a lesson whose draws were already written at each commit: only count changes hands.
void SaveStoreNothingChanged(benchmark::State& state) {
    StoreBench b;
    kx::store::saveStore(b.f.storeFolder(), b.f.storeValues());
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::store::saveStore(b.f.storeFolder(), b.f.storeValues()));
}
BENCHMARK(SaveStoreNothingChanged);

} // namespace
