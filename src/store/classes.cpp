#include "store/classes.h"

#include "platform/file_names.h"
#include "platform/utf8.h"
#include "store/folder_path.h"
#include "store/store_files.h"
#include "values/natural_order.h"
#include "values/number_text.h"

#include <algorithm>
#include <array>

namespace kx::store {
namespace {

// Characters, not bytes: a Chinese character is one.
std::size_t characterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool holdsBadCharacter(std::string_view name) {
    constexpr std::string_view kBad = "\\/:*?\"<>|";
    return std::any_of(name.begin(), name.end(), [&](char c) {
        return static_cast<unsigned char>(c) < 0x20 || kBad.find(c) != kBad.npos;
    });
}

// Windows keeps these names for devices in every folder, in any case, also with spaces after them or any
// extension ("CON.txt", "AUX .txt"): a folder of that name cannot be made, or is a device.
bool reservedDeviceName(std::string_view name) {
    std::string stem = upperFileName(name.substr(0, name.find('.')));
    stem.erase(stem.find_last_not_of(' ') + 1);
    constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return true;
    // COM and LPT with one digit, the superscripts ¹ ² ³ included.
    if (!stem.starts_with("COM") && !stem.starts_with("LPT")) return false;
    const std::string_view port = std::string_view(stem).substr(3);
    constexpr std::array<std::string_view, 3> kSuperscripts = {"¹", "²", "³"};
    return (port.size() == 1 && port[0] >= '0' && port[0] <= '9') ||
           std::find(kSuperscripts.begin(), kSuperscripts.end(), port) != kSuperscripts.end();
}

} // namespace

std::string classFolderPath(std::string_view savedir, std::string_view name) {
    return std::string(savedir) + std::string(kClassesFolder) + "\\" + std::string(name) + "\\";
}

std::vector<std::string> listClasses(Files& files, std::string_view savedir) {
    auto names = files.subfolders(std::string(savedir) + std::string(kClassesFolder));
    // The disk lists them as it keeps them (a USB stick: in the order they were made).
    std::sort(names.begin(), names.end(), values::naturalLess);
    return names;
}

std::string trimmedClassName(std::string_view typed) {
    const auto first = typed.find_first_not_of(" .");
    if (first == std::string_view::npos) return {};
    return std::string(typed.substr(first, typed.find_last_not_of(" .") - first + 1));
}

std::optional<std::string_view> classNameRefusal(std::string_view name,
                                                 const std::vector<std::string>& existing) {
    if (name.empty()) return kClassNameEmpty;
    if (characterCount(name) > kClassNameMaxChars) return kClassNameTooLong;
    if (holdsBadCharacter(name)) return kClassNameBadCharacter;
    if (reservedDeviceName(name)) return kClassNameReserved;
    if (std::any_of(existing.begin(), existing.end(),
                    [&](const std::string& e) { return sameFileName(e, name); }))
        return kClassNameTaken;
    return std::nullopt;
}

ClassFolder makeClassFolder(Folder d, std::string_view name) {
    const std::string classes = d.savedir + std::string(kClassesFolder);
    if (!ensureDataFolder(d) || (!d.files.folderExists(classes) && !d.files.createFolder(classes)))
        return ClassFolder::CannotMake;
    // Made only when it is not there: a folder Windows takes for this name (made since the list was read, or
    // spelt in another case than any listed) is another class's, and its store is never written over.
    const std::string folder = dataFolderPath(classFolderPath(d.savedir, name));
    if (d.files.createFolder(folder)) return ClassFolder::Made;
    return d.files.folderExists(folder) ? ClassFolder::Taken : ClassFolder::CannotMake;
}

} // namespace kx::store
