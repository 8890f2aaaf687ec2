// Test-only tool: types the text given into the window that has the keyboard focus, one character at a time,
// as an input method or an on-screen keyboard delivers characters (SendInput with KEYEVENTF_UNICODE: each
// UTF-16 unit a key down and up, the window gets WM_CHAR). For the characters that xdotool cannot type into a
// Wine window (Hangul, emoji). Exit code 1 when Windows took not every input.
#include <windows.h>

#include <cwchar>
#include <vector>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    std::vector<INPUT> inputs;
    for (const wchar_t* c = argv[1]; *c; ++c)
        for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT in{};
            in.type = INPUT_KEYBOARD;
            in.ki.wScan = static_cast<WORD>(*c);
            in.ki.dwFlags = KEYEVENTF_UNICODE | up;
            inputs.push_back(in);
        }
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    return sent == inputs.size() ? 0 : 1;
}
