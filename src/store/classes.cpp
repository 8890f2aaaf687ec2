#include "store/classes.h"

#include "store/folder_path.h"
#include "store/store_files.h"
#include "values/natural_order.h"
#include "values/number_text.h"

#include <algorithm>
#include <array>

namespace kx::store {
namespace {

std::string upperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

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

// Windows keeps these names for devices in every folder, with any extension ("CON.txt" too).
bool reservedDeviceName(std::string_view name) {
    const std::string stem = upperAscii(name.substr(0, name.find('.')));
    constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return true;
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' &&
           stem[3] <= '9';
}

bool sameName(std::string_view a, std::string_view b) {
    return upperAscii(a) == upperAscii(b);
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
                    [&](const std::string& e) { return sameName(e, name); }))
        return kClassNameTaken;
    return std::nullopt;
}

std::optional<std::string> loadCurrentClass(Folder d, const std::vector<std::string>& existing) {
    const auto text = d.files.readText(d.savedir + std::string(kClassFile), kMaxStoreFileBytes);
    if (!text) return std::nullopt;
    const auto lines = splitLines(*text);
    if (lines.size() != 1) return std::nullopt;
    const auto named = std::find_if(existing.begin(), existing.end(),
                                    [&](const std::string& e) { return sameName(e, lines.front()); });
    if (named == existing.end()) return std::nullopt;
    return *named;
}

bool saveCurrentClass(Folder d, const std::optional<std::string>& name) {
    if (!name) return d.files.deleteFile(d.savedir + std::string(kClassFile));
    return ensureDataFolder(d) && writeOneFile(d, {std::string(kClassFile), *name + "\r\n"});
}

} // namespace kx::store
