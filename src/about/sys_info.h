// Finding and starting the System Information tool through its registry entries.
#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kx::about {

// Read rights only (KEY_READ). Asking for write rights as well would be refused for every standard user
// under HKEY_LOCAL_MACHINE, and the tool could never be found on a classroom account.
constexpr std::uint32_t kKeyReadAccess = 0x20019;
constexpr std::size_t kValueBufferBytes = 1024;
constexpr std::string_view kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr std::string_view kSysInfoValue = "PATH";
constexpr std::string_view kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr std::string_view kSysInfoLocationValue = "MSINFO";
constexpr std::string_view kSysInfoProgram = "\\MSINFO32.EXE";
constexpr std::string_view kSysInfoUnavailable = "此时系统信息不可用";

// Reads one registry value as text into KeyVal. True when the key opened and the value was read,
// whatever its type; then a text value (REG_SZ, without one terminating NUL) replaces KeyVal, a number
// (REG_DWORD) gives its decimal form, read as the signed 32-bit number that its "&h" hexadecimal form
// stands for, and any other type leaves KeyVal as it was. False with KeyVal empty when the key or the
// value cannot be read. The key is closed in every case.
bool GetKeyValue(Registry& registry, std::uint32_t KeyRoot, std::string_view KeyName,
                 std::string_view SubKeyRef, std::string& KeyVal);

// Starts the System Information tool, or tells the user that it is not available.
void StartSysInfo(Platform& os);

} // namespace kx::about
