// The simulated shell: drive types, programs started, files opened, and the end of the process.
#include "platform/sim/sim_platform.h"

namespace kx::sim {

DriveType SimPlatform::driveType(std::string_view root) {
    if (root.empty()) return DriveType::Unknown;
    char letter = root[0];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    const auto it = driveTypes.find(letter);
    return it == driveTypes.end() ? DriveType::NoRootDir : it->second;
}

bool SimPlatform::startProgram(std::string_view path) {
    if (!plainFileExists(path)) return false;
    started.emplace_back(path);
    return true;
}

bool SimPlatform::openWithDefaultProgram(std::string_view path) {
    if (!fileExists(path) && !folderExists(path)) return false;
    opened.emplace_back(path);
    return true;
}

void SimPlatform::endProcess() {
    processEnded = true;
    log("end process");
    throw ProcessEnded{};
}

} // namespace kx::sim
