// The simulated random source: scripted values first, then the program's own generator.
#include "platform/sim/sim_platform.h"

namespace kx::sim {

void SimPlatform::scriptRandom(std::vector<double> values) {
    scriptedRandom_.assign(values.begin(), values.end());
}

void SimPlatform::reseed(double timeOfDay) {
    ++reseedCount;
    generator_.reseed(timeOfDay);
}

double SimPlatform::next() {
    if (!scriptedRandom_.empty()) {
        const double r = scriptedRandom_.front();
        scriptedRandom_.pop_front();
        return r;
    }
    return generator_.next();
}

} // namespace kx::sim
