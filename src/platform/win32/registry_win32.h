// The registry: keys opened for reading, and the current user's values written and removed.
#pragma once

#include "platform/platform.h"

namespace kx::win32 {

class Win32Registry final : public Registry {
  public:
    RegistryKey openKey(RegistryRoot root, std::string_view keyName) override;
    std::optional<RegistryValue> queryValue(RegistryKey key, std::string_view valueName) override;
    void closeKey(RegistryKey key) override;
    bool setUserText(std::string_view keyName, std::string_view valueName, std::string_view text) override;
    bool deleteUserValue(std::string_view keyName, std::string_view valueName) override;
};

} // namespace kx::win32
