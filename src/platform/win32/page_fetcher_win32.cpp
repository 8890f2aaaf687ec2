// The update check's page load: WinHTTP (synchronous calls) on a worker thread of its own. It shows no
// UI, ever; it is bounded in bytes and in time; cancel() closes its handles, which ends any call under way.
// The result travels to the GUI thread in a posted message and is handed to the logic there.
#include "platform/win32/page_fetcher_win32.h"

#include "platform/win32/text_win32.h"
#include "platform/win32/win32_shared.h"

#include <winhttp.h>

#include <algorithm>
#include <cctype>

namespace kx::win32 {

struct Win32PageFetcher::Job {
    Job() { InitializeCriticalSection(&lock); }
    ~Job() { DeleteCriticalSection(&lock); }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    volatile LONG refs = 2; // the fetcher's and the worker's (the worker's travels with the posted message)
    volatile LONG cancelled = 0;
    CRITICAL_SECTION lock;
    HINTERNET session = nullptr, connection = nullptr, request = nullptr;

    std::wstring url;
    std::size_t maxBytes = 0;
    unsigned timeoutMs = 0;
    unsigned generation = 0;
    HWND notify = nullptr;

    bool ok = false;
    std::string body;
};

namespace {

using Job = Win32PageFetcher::Job;

// WinHTTP is loaded on the first update check, by the worker, not with the process: start-up and every run
// without the About dialog neither wait for winhttp.dll and what it pulls in nor keep it in memory. Once
// loaded it stays; a handle in a job exists only when the calls were found, so closeHandles can rely on them.
struct WinHttp {
    decltype(&::WinHttpCrackUrl) crackUrl = nullptr;
    decltype(&::WinHttpOpen) open = nullptr;
    decltype(&::WinHttpSetTimeouts) setTimeouts = nullptr;
    decltype(&::WinHttpConnect) connect = nullptr;
    decltype(&::WinHttpOpenRequest) openRequest = nullptr;
    decltype(&::WinHttpSendRequest) sendRequest = nullptr;
    decltype(&::WinHttpReceiveResponse) receiveResponse = nullptr;
    decltype(&::WinHttpQueryHeaders) queryHeaders = nullptr;
    decltype(&::WinHttpReadData) readData = nullptr;
    decltype(&::WinHttpCloseHandle) closeHandle = nullptr;
};

WinHttp winHttp;
INIT_ONCE winHttpOnce = INIT_ONCE_STATIC_INIT;

template <class Fn> bool lookUp(HMODULE module, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return fn != nullptr;
}

// Fails when winhttp.dll or one of its calls cannot be had; a later check then tries again.
BOOL CALLBACK loadWinHttp(INIT_ONCE*, void*, void**) {
    const HMODULE m = LoadLibraryW(L"winhttp.dll");
    WinHttp api;
    const bool all =
        m && lookUp(m, "WinHttpCrackUrl", api.crackUrl) && lookUp(m, "WinHttpOpen", api.open) &&
        lookUp(m, "WinHttpSetTimeouts", api.setTimeouts) && lookUp(m, "WinHttpConnect", api.connect) &&
        lookUp(m, "WinHttpOpenRequest", api.openRequest) &&
        lookUp(m, "WinHttpSendRequest", api.sendRequest) &&
        lookUp(m, "WinHttpReceiveResponse", api.receiveResponse) &&
        lookUp(m, "WinHttpQueryHeaders", api.queryHeaders) && lookUp(m, "WinHttpReadData", api.readData) &&
        lookUp(m, "WinHttpCloseHandle", api.closeHandle);
    if (all) winHttp = api;
    return all ? TRUE : FALSE;
}

// Loads WinHTTP once (the first caller loads, any other waits for it); false when it cannot be had.
bool winHttpReady() {
    return InitOnceExecuteOnce(&winHttpOnce, loadWinHttp, nullptr, nullptr) != FALSE;
}

void release(Job* job) {
    if (InterlockedDecrement(&job->refs) == 0) delete job;
}

bool isCancelled(Job& job) {
    return InterlockedCompareExchange(&job.cancelled, 0, 0) != 0;
}

// Keeps a new handle in the job unless the job was cancelled meanwhile (then the handle is closed at once).
bool keep(Job& job, HINTERNET& slot, HINTERNET handle) {
    if (!handle) return false;
    EnterCriticalSection(&job.lock);
    const bool cancelled = isCancelled(job);
    if (cancelled)
        winHttp.closeHandle(handle);
    else
        slot = handle;
    LeaveCriticalSection(&job.lock);
    return !cancelled;
}

void closeHandles(Job& job) {
    EnterCriticalSection(&job.lock);
    for (HINTERNET* h : {&job.request, &job.connection, &job.session})
        if (*h) {
            winHttp.closeHandle(*h);
            *h = nullptr;
        }
    LeaveCriticalSection(&job.lock);
}

std::wstring queryText(HINTERNET request, DWORD info) {
    DWORD bytes = 0;
    winHttp.queryHeaders(request, info, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER, &bytes,
                         WINHTTP_NO_HEADER_INDEX);
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || bytes == 0) return {};
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    if (!winHttp.queryHeaders(request, info, WINHTTP_HEADER_NAME_BY_INDEX, text.data(), &bytes,
                              WINHTTP_NO_HEADER_INDEX))
        return {};
    text.resize(bytes / sizeof(wchar_t));
    return text;
}

void fetch(Job& job) {
    if (!winHttpReady()) return; // reported like any failed load
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = static_cast<DWORD>(-1);
    parts.dwUrlPathLength = static_cast<DWORD>(-1);
    parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!winHttp.crackUrl(job.url.c_str(), 0, 0, &parts)) return;
    if (parts.nScheme != INTERNET_SCHEME_HTTPS && parts.nScheme != INTERNET_SCHEME_HTTP) return;
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
    path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (path.empty()) path = L"/";

    const ULONGLONG deadline = GetTickCount64() + job.timeoutMs;
    if (!keep(job, job.session,
              winHttp.open(L"Kestrix/1.7", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                           WINHTTP_NO_PROXY_BYPASS, 0)))
        return;
    const int t = static_cast<int>(std::min<unsigned>(job.timeoutMs, 0x7FFFFFFF));
    winHttp.setTimeouts(job.session, t, t, t, t);
    if (!keep(job, job.connection, winHttp.connect(job.session, host.c_str(), parts.nPort, 0))) return;
    const DWORD flags = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
    if (!keep(job, job.request,
              winHttp.openRequest(job.connection, L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                  WINHTTP_DEFAULT_ACCEPT_TYPES, flags)))
        return;
    if (!winHttp.sendRequest(job.request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0))
        return;
    if (!winHttp.receiveResponse(job.request, nullptr)) return;

    DWORD status = 0, size = sizeof status;
    if (!winHttp.queryHeaders(job.request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                              WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX) ||
        status < 200 || status > 299)
        return; // an error page is no answer
    const std::wstring contentType = queryText(job.request, WINHTTP_QUERY_CONTENT_TYPE);

    std::string raw;
    char chunk[16384];
    for (;;) {
        if (isCancelled(job) || GetTickCount64() > deadline) return;
        DWORD got = 0;
        if (!winHttp.readData(job.request, chunk, sizeof chunk, &got)) return;
        if (got == 0) break;
        if (raw.size() + got > job.maxBytes) return; // larger than any answer of the update page
        raw.append(chunk, got);
    }
    job.body = decodePage(raw, contentType);
    job.ok = true;
}

DWORD WINAPI worker(void* parameter) {
    auto* job = static_cast<Job*>(parameter);
    fetch(*job);
    closeHandles(*job);
    // The worker's reference goes with the message; the GUI thread releases it.
    if (!isCancelled(*job) &&
        PostMessageW(job->notify, kPageLoadedMessage, job->generation, reinterpret_cast<LPARAM>(job)))
        return 0;
    release(job);
    return 0;
}

std::string lower(std::string text) {
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The charset named after "charset=" at position at, without quotes.
std::string charsetAt(const std::string& text, std::size_t at) {
    at += 8;
    while (at < text.size() && (text[at] == '"' || text[at] == '\'' || text[at] == ' '))
        ++at;
    std::size_t end = at;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-' ||
                                 text[end] == '_' || text[end] == ':' || text[end] == '.'))
        ++end;
    return text.substr(at, end - at);
}

unsigned codePageOf(const std::string& charset) {
    if (charset == "gbk" || charset == "gb2312" || charset == "x-gbk" || charset == "cp936" ||
        charset == "gb_2312-80" || charset == "windows-936")
        return kCodePageGbk;
    if (charset == "gb18030") return 54936;
    if (charset == "big5") return 950;
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "windows-1252" || charset == "us-ascii")
        return 1252;
    return CP_UTF8;
}

} // namespace

std::string decodePage(const std::string& bytes, const std::wstring& contentType) {
    std::string charset;
    const std::string header = lower(narrow(contentType));
    if (const auto at = header.find("charset="); at != std::string::npos) charset = charsetAt(header, at);
    if (charset.empty()) {
        // <meta charset="gbk"> or <meta http-equiv="Content-Type" content="text/html; charset=gb2312">
        const std::string head = lower(bytes.substr(0, 4096));
        for (std::size_t meta = head.find("<meta"); meta != std::string::npos && charset.empty();
             meta = head.find("<meta", meta + 5)) {
            const std::size_t close = head.find('>', meta);
            const std::size_t at = head.find("charset=", meta);
            if (at != std::string::npos && (close == std::string::npos || at < close))
                charset = charsetAt(head, at);
        }
    }
    std::string_view text = bytes;
    const unsigned codePage = codePageOf(charset);
    if (codePage == CP_UTF8 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return fromCodePage(text, codePage);
}

Win32PageFetcher::~Win32PageFetcher() {
    cancel();
}

void Win32PageFetcher::startFetch(std::string_view url, std::size_t maxBytes, unsigned timeoutMs) {
    cancel();
    auto* job = new Job;
    job->url = widen(url);
    job->maxBytes = maxBytes;
    job->timeoutMs = timeoutMs;
    job->generation = ++generation_;
    job->notify = notify_;
    current_ = job;
    const HANDLE thread = CreateThread(nullptr, 0, worker, job, 0, nullptr);
    if (thread) {
        CloseHandle(thread);
        return;
    }
    // No thread: the load failed; report it the same way, later, on the GUI thread.
    if (!PostMessageW(notify_, kPageLoadedMessage, job->generation, reinterpret_cast<LPARAM>(job)))
        release(job);
}

void Win32PageFetcher::cancel() {
    if (!current_) return;
    InterlockedExchange(&current_->cancelled, 1);
    closeHandles(*current_); // a WinHTTP call under way on the worker returns at once
    release(current_);
    current_ = nullptr;
}

bool Win32PageFetcher::takeResult(WPARAM wp, LPARAM lp, std::optional<std::string>& body) {
    auto* job = reinterpret_cast<Job*>(lp);
    if (!job) return false;
    const bool current = job == current_ && wp == job->generation && !isCancelled(*job);
    if (current) {
        if (job->ok)
            body = std::move(job->body);
        else
            body.reset();
        current_ = nullptr;
        release(job); // the fetcher's reference
    }
    release(job); // the message's reference
    return current;
}

void Win32PageFetcher::registerMessages(FormMessages& messages, EventPort& events) {
    messages.on(kPageLoadedMessage, [this, &events](const FormMessage& m) -> FormAnswer {
        if (!m.main()) return 0;
        Event page(EventKind::PageLoaded);
        if (takeResult(m.wp, m.lp, page.page)) events.sink().deliver(page);
        return 0;
    });
}

} // namespace kx::win32
