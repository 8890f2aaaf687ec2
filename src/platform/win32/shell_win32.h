// The shell: drive types, the profile and program folders, the one-copy check, starting programs, opening
// files and folders with their default program and ending the process.
#pragma once

#include "platform/platform.h"
#include "platform/win32/widget_table_win32.h"

#include <windows.h>

namespace kx::win32 {

class Win32Shell final : public Shell {
  public:
    explicit Win32Shell(const WidgetTable& table) : table_(table) {}
    ~Win32Shell() override;
    Win32Shell(const Win32Shell&) = delete;
    Win32Shell& operator=(const Win32Shell&) = delete;

    DriveType driveType(std::string_view root) override;
    std::string profileFolder() override;
    std::string programFolder() override;
    std::string programPath() override;
    std::string tempFolder() override;
    bool anotherInstanceRunning() override;
    bool startProgram(std::string_view path) override;
    void runCommandLine(std::string_view commandLine) override;
    bool openWithDefaultProgram(std::string_view path) override;
    bool moveToRecycleBin(std::string_view folder) override;
    [[noreturn]] void endProcess() override;

  private:
    void initComOnce(); // COM for ShellExecuteEx, on first use
    bool shellOpen(std::string_view path);

    const WidgetTable& table_; // a started program's owner is the main window
    HANDLE instanceMutex_ = nullptr;
    bool instanceChecked_ = false, otherInstance_ = false;
    bool comInitialised_ = false;
};

} // namespace kx::win32
