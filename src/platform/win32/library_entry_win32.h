// An entry of a system library that the program loads on first use rather than with the process: one newer
// than the oldest Windows it runs on (shcore.dll), or one that only a later step needs (shell32.dll,
// ole32.dll). Once loaded the library stays, as a linked one would, so asking again costs only the lookup.
#pragma once

#include <windows.h>

namespace kx::win32 {

// Null when the library or the entry is not there.
template <class Fn> Fn libraryEntry(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (!module) module = LoadLibraryW(library);
    if (!module) return nullptr;
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace kx::win32
