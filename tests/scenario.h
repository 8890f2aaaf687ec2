// A Form1 on the simulated platform, with helpers to act as a teacher would and to let virtual time pass.
#pragma once

#include "program/events.h"
#include "core/form1.h"
#include "core/number_text.h"
#include "platform/sim/sim_platform.h"

#include <functional>
#include <string>
#include <vector>

namespace kx::test {

struct Scenario {
    sim::SimPlatform sim;
    Form1 f{sim.platform()};

    Scenario() {
        sim.setTimerHandler([this](TimerId id) { events::timerTick(f, id); });
        sim.makeFolder(sim.profile); // the teacher's profile folder exists; the data folder not yet
    }

    // The store's default folder when there is no drive D: (the profile folder).
    static constexpr const char* kDataDir = "C:\\Users\\teacher\\DAreri\\";

    void putStoreFile(const std::string& name, const std::string& content) { sim.putFile(kDataDir + name, content); }
    std::string storeFile(const std::string& name) const { return sim.fileContent(kDataDir + name).value_or("<missing>"); }
    void removeStoreFile(const std::string& name) { sim.files.erase(sim::SimPlatform::normalise(kDataDir + name)); }

    // The files written so far, less start-up's check that the data folder can be written.
    std::vector<std::string> storeWrites() const {
        std::vector<std::string> written;
        for (const auto& path : sim.writeLog)
            if (!path.ends_with("\\PROBE.TMP")) written.push_back(path);
        return written;
    }

    // The texts of the message boxes shown so far, in order.
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : sim.messages) texts.push_back(m.text);
        return texts;
    }

    // A store with the given ring (slot i = ring[i-1], the rest 0), count, max and key.
    void putStore(const std::vector<int>& ring, int count, const std::string& max = "60", int key = 0) {
        for (int i = 1; i <= 30; ++i)
            putStoreFile(std::to_string(i), numberForm(static_cast<std::int16_t>(i <= static_cast<int>(ring.size()) ? ring[i - 1] : 0)));
        putStoreFile("count", numberForm(static_cast<std::int16_t>(count)));
        putStoreFile("max", max + "\r\n");
        putStoreFile("key", std::to_string(key) + "\r\n");
    }

    // A full ring at N = 31: the 30 numbers of 1..31 other than the one left to draw.
    static std::vector<int> ringWithout(int missing) {
        std::vector<int> ring;
        for (int n = 1; n <= 31; ++n)
            if (n != missing) ring.push_back(n);
        return ring;
    }

    // Runs a handler as the platform would; returns false when the process ended inside it.
    bool run(const std::function<void()>& handler) {
        try {
            handler();
            return true;
        } catch (const sim::ProcessEnded&) {
            return false;
        }
    }

    bool start() {
        return run([this] {
            sim.createForm(f.model);
            events::load(f);
        });
    }
    bool advance(std::uint64_t ms) {
        return run([&] { sim.advance(ms); });
    }
    bool click(void (*handler)(Form1&)) {
        return run([&] { handler(f); });
    }
};

} // namespace kx::test
