// The silent page load of the About dialog's update check: WinHTTP on a worker thread, never any UI.
// The body (as UTF-8) is posted to the main window as kPageLoadedMessage and handed to the logic there,
// on the GUI thread.
#pragma once

#include "platform/platform.h"
#include "platform/win32/event_port_win32.h"
#include "platform/win32/form_messages_win32.h"

#include <windows.h>

#include <optional>
#include <string>

namespace kx::win32 {

class Win32PageFetcher final : public PageFetcher {
  public:
    Win32PageFetcher() = default;
    ~Win32PageFetcher() override;
    Win32PageFetcher(const Win32PageFetcher&) = delete;
    Win32PageFetcher& operator=(const Win32PageFetcher&) = delete;

    void setNotifyWindow(HWND window) { notify_ = window; }
    // kPageLoadedMessage, reported through `events`.
    void registerMessages(FormMessages& messages, EventPort& events);

    void startFetch(std::string_view url, std::size_t maxBytes, unsigned timeoutMs) override;
    void cancel() override;

    // Called for kPageLoadedMessage. True when the message carries the result of the fetch that is still
    // current (not cancelled, not replaced); body is then the page, or nothing when the load failed.
    bool takeResult(WPARAM wp, LPARAM lp, std::optional<std::string>& body);

    struct Job; // shared by the GUI thread and the worker, reference counted

  private:
    Job* current_ = nullptr;
    unsigned generation_ = 0;
    HWND notify_ = nullptr;
};

// Decoding of a fetched body to UTF-8: the charset of the Content-Type header, else a <meta charset> in the
// page, else UTF-8; GBK and GB2312 through code page 936. Exposed for the backend's own checks.
std::string decodePage(const std::string& bytes, const std::wstring& contentType);

} // namespace kx::win32
