// The registry, read only.
#pragma once

#include "platform/platform.h"

namespace kx::win32 {

class Win32Registry final : public Registry {
  public:
    RegistryKey openKey(RegistryRoot root, std::string_view keyName) override;
    std::optional<RegistryValue> queryValue(RegistryKey key, std::string_view valueName) override;
    void closeKey(RegistryKey key) override;
};

} // namespace kx::win32
