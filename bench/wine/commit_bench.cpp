// Test-only benchmark: how long the store write after each draw takes under Wine. It runs kestrix.exe's own
// code for it (store::saveCommit on the Win32 backend): the ring slot and `count`, each written whole as
// "<name>.new" and flushed, then put in place with MoveFileEx, `count` last.
//
//   kestrix_commit_bench FOLDER [COMMITS]   FOLDER is made if missing; its store files are overwritten
//
// Prints one line: commits, median, 95th percentile, min and max in milliseconds (5 warm-up commits are not
// counted). Exit code 1 when a write fails.
#include "form/form1.h"
#include "platform/win32/text_win32.h"
#include "platform/win32/win32_platform.h"
#include "store/store.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <vector>

namespace {

constexpr int kWarmUp = 5;

double percentile(const std::vector<double>& sorted, double p) {
    const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kestrix_commit_bench FOLDER [COMMITS]\n");
        return 2;
    }
    const int commits = argc > 2 ? std::max(1, static_cast<int>(std::wcstol(argv[2], nullptr, 10))) : 200;

    kx::win32::Win32Platform platform(GetModuleHandleW(nullptr));
    kx::Form1 form(platform.platform());
    std::string folder = kx::win32::narrow(argv[1]);
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    form.stores.setDataFolder(folder);

    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    std::vector<double> ms;
    for (int i = 0; i < kWarmUp + commits; ++i) {
        // As a draw does: the number goes into slot `count`, and count moves on (31 wraps to slot 1).
        const int slot = i % kx::kRingSlots + 1;
        form.recent[slot] = static_cast<std::int16_t>(i % 60 + 1);
        form.count = static_cast<std::int16_t>(slot + 1);
        LARGE_INTEGER t0{}, t1{};
        QueryPerformanceCounter(&t0);
        const bool saved = form.stores.saveCommit(form.storeValues());
        QueryPerformanceCounter(&t1);
        if (!saved) {
            std::fprintf(stderr, "commit %d: the store could not be written\n", i + 1);
            return 1;
        }
        if (i >= kWarmUp)
            ms.push_back(1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) /
                         static_cast<double>(frequency.QuadPart));
    }
    std::sort(ms.begin(), ms.end());
    std::printf("commits %d  median %.3f ms  p95 %.3f ms  min %.3f ms  max %.3f ms\n", commits,
                percentile(ms, 0.5), percentile(ms, 0.95), ms.front(), ms.back());
    return 0;
}
