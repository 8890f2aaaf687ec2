// The registry, read only.
#pragma once

#include "platform/platform.h"

namespace kx::win32 {

class Win32Registry final : public Registry {
  public:
    std::uintptr_t openKey(RegistryRoot root, std::string_view keyName) override;
    std::optional<RegistryValue> queryValue(std::uintptr_t key, std::string_view valueName) override;
    void closeKey(std::uintptr_t key) override;
};

} // namespace kx::win32
