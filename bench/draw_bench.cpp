// Cost of one candidate draw and of a draw followed by its commit, on the simulated platform.
#include "draw/draw_engine.h"
#include "form/form1.h"
#include "platform/sim/sim_platform.h"

#include <benchmark/benchmark.h>

namespace {

struct Bench {
    kx::sim::SimPlatform sim;
    kx::Form1 f{sim.platform()};
    Bench(const char* limit, bool fullRing) {
        f.Text1.setText(limit);
        f.count = 1;
        if (fullRing)
            for (int slot = 1; slot <= 30; ++slot)
                f.recent[slot] = static_cast<std::int16_t>(slot);
    }
};

void CandidateDrawN60EmptyRing(benchmark::State& state) {
    Bench b("60", false);
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::draw::candidateDraw(b.f));
}
BENCHMARK(CandidateDrawN60EmptyRing);

void CandidateDrawN31FullRing(benchmark::State& state) {
    Bench b("31", true);
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::draw::candidateDraw(b.f));
}
BENCHMARK(CandidateDrawN31FullRing);

// At N = 31 with a full ring the commit refills the slot it takes, so the ring stays full.
void DrawAndCommitN31FullRing(benchmark::State& state) {
    Bench b("31", true);
    for (auto _ : state) {
        kx::draw::candidateDraw(b.f);
        kx::draw::commit(b.f);
        if (b.f.Text2.text().size() > 4096) b.f.Text2.setText("");
    }
}
BENCHMARK(DrawAndCommitN31FullRing);

void DrawAndCommitN60(benchmark::State& state) {
    Bench b("60", false);
    for (auto _ : state) {
        kx::draw::candidateDraw(b.f);
        kx::draw::commit(b.f);
        if (b.f.Text2.text().size() > 4096) b.f.Text2.setText("");
    }
}
BENCHMARK(DrawAndCommitN60);

} // namespace
