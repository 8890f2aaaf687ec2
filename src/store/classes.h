// Classes: a teacher's several classes, each with a store of its own (the ring, `count`, `max`) in the folder
// "班级\<name>\" of the data folder. The data folder's own store is the one used while no class is chosen;
// the clicker switch and the panel's place stay in the data folder. Which class is current is remembered with
// the store in use (store/store_in_use.h).
#pragma once

#include "platform/platform.h"
#include "store/folder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx::store {

constexpr std::string_view kClassesFolder = "班级";
constexpr int kClassNameMaxChars = 20;

// What refuses a name for a new class.
constexpr std::string_view kClassNameEmpty = "请输入班级名称。";
constexpr std::string_view kClassNameTooLong = "班级名称不能超过 20 个字。";
constexpr std::string_view kClassNameBadCharacter = "班级名称不能含有这些字符：\\ / : * ? \" < > |";
constexpr std::string_view kClassNameReserved = "这个名称是 Windows 保留的设备名，请换一个。";
constexpr std::string_view kClassNameTaken = "已经有这个名称的班级了。";
constexpr std::string_view kClassFolderUnmade = "无法建立这个班级的文件夹。";

// The folder of a class's store, ending in a backslash.
std::string classFolderPath(std::string_view savedir, std::string_view name);

// The classes there are: the folders inside "班级", in natural order (2班 before 10班, 二年级 before 十年级).
std::vector<std::string> listClasses(Files& files, std::string_view savedir);

// A typed name as Windows would keep it as a folder: the spaces and dots at its ends dropped.
std::string trimmedClassName(std::string_view typed);

// Why this (trimmed) name cannot be a new class, or nothing when it can: empty, longer than 20 characters,
// a character no folder name may hold, a device name Windows reserves (CON, PRN, AUX, NUL, CONIN$, CONOUT$,
// COM0..COM9, COM¹²³, LPT0..LPT9, LPT¹²³, also followed by spaces or an extension), or the name of a class
// there is (as Windows compares names: without case for every letter).
std::optional<std::string_view> classNameRefusal(std::string_view name,
                                                 const std::vector<std::string>& existing);

enum class ClassFolder { Made, Taken, CannotMake };

// Makes the folder of a new class in the data folder ("班级" too when it is missing). Never one that is there
// already: Taken when Windows has a folder of that name, in any case; CannotMake when the folder cannot be
// made (a file has the name of "班级" or of the class, the drive is read-only or gone).
ClassFolder makeClassFolder(Folder dataFolder, std::string_view name);

} // namespace kx::store
