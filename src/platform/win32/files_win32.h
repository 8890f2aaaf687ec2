// Files and folders on the Win32 API: text in code page 936 on disk, every write flushed to the disk.
#pragma once

#include "platform/platform.h"

#include <string>
#include <vector>

namespace kx::win32 {

class Win32Files final : public Files {
  public:
    bool plainFileExists(std::string_view path) override;
    bool fileExists(std::string_view path) override;
    bool folderExists(std::string_view path) override;
    std::optional<FileStamp> fileStamp(std::string_view path) override;
    std::optional<std::string> readText(std::string_view path, std::size_t maxBytes) override;
    std::optional<std::string> readBytes(std::string_view path, std::size_t maxBytes) override;
    std::string fromStoreCodePage(std::string_view bytes) override;
    bool writeTextFlushed(std::string_view path, std::string_view text) override;
    bool writeBytesFlushed(std::string_view path, std::string_view bytes) override;
    bool appendBytesFlushed(std::string_view path, std::string_view bytes) override;
    bool replaceFile(std::string_view from, std::string_view to) override;
    bool deleteFile(std::string_view path) override;
    bool setFolderNormal(std::string_view path) override;
    bool setFolderHidden(std::string_view path) override;
    bool createFolder(std::string_view path) override;
    bool removeEmptyFolder(std::string_view path) override;
    bool moveFolder(std::string_view from, std::string_view to) override;
    std::vector<std::string> subfolders(std::string_view path) override;
};

// A folder path without trailing backslashes (a drive root keeps its one).
std::wstring withoutTrailingSlashes(std::wstring path);

} // namespace kx::win32
