#include "about/sys_info.h"

namespace kx::about {
namespace {

void sysInfoUnavailable(Platform& os) {
    os.dialogs.messageBox(kSysInfoUnavailable, MessageButtons::Ok, MessageIcon::None,
                          std::nullopt); // over the About dialog
}

} // namespace

bool GetKeyValue(Registry& registry, RegistryRoot KeyRoot, std::string_view KeyName,
                 std::string_view SubKeyRef, std::string& KeyVal) {
    bool result = false;
    const RegistryKey key = registry.openKey(KeyRoot, KeyName);
    if (key == RegistryKey::None) {
        KeyVal.clear();
    } else if (const auto value = registry.queryValue(key, SubKeyRef); !value) {
        KeyVal.clear();
    } else {
        if (value->kind == RegistryValue::Kind::Text) KeyVal = value->text;
        if (value->kind == RegistryValue::Kind::Number) KeyVal = std::to_string(value->number);
        result = true;
    }
    registry.closeKey(key); // also after a failed open: closing no key does nothing
    return result;
}

void StartSysInfo(Platform& os) {
    std::string path;
    if (!GetKeyValue(os.registry, RegistryRoot::LocalMachine, kSysInfoKey, kSysInfoValue, path)) {
        if (!GetKeyValue(os.registry, RegistryRoot::LocalMachine, kSysInfoLocationKey, kSysInfoLocationValue,
                         path))
            return sysInfoUnavailable(os);
        const std::string program = path + std::string(kSysInfoProgram);
        if (!os.files.plainFileExists(program)) return sysInfoUnavailable(os);
        path = program;
    }
    // An empty path (an empty value, or a type that is neither text nor number) cannot be started.
    if (path.empty() || !os.shell.startProgram(path)) sysInfoUnavailable(os);
}

} // namespace kx::about
