// Finding and starting the System Information tool through its registry entries.
#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kx::about {

constexpr std::string_view kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr std::string_view kSysInfoValue = "PATH";
constexpr std::string_view kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr std::string_view kSysInfoLocationValue = "MSINFO";
constexpr std::string_view kSysInfoProgram = "\\MSINFO32.EXE";
constexpr std::string_view kSysInfoUnavailable = "此时系统信息不可用";

// Reads one registry value as text into KeyVal. True when the key opened and the value was read,
// whatever its type; then a text value replaces KeyVal, a number gives its decimal form, and any other
// type leaves KeyVal as it was. False with KeyVal empty when the key or the value cannot be read. The key
// is closed in every case.
bool GetKeyValue(Registry& registry, RegistryRoot KeyRoot, std::string_view KeyName,
                 std::string_view SubKeyRef, std::string& KeyVal);

// Starts the System Information tool, or tells the user that it is not available.
void StartSysInfo(Platform& os);

} // namespace kx::about
