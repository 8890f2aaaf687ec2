// The simulated file system: files and folders with Windows path rules, drives and shares, read-only
// folders, hidden files, and the power cut at a chosen file operation.
#include "platform/file_names.h"
#include "platform/sim/sim_platform.h"

#include <algorithm>

#include <iconv.h>

namespace kx::sim {
namespace {

// Everything before the last backslash: "C:\A\B" gives "C:\A", "C:\A" gives "C:", and a name with
// no backslash gives the empty string, which hasFolder finds in none of its sets.
std::string parentOf(const std::string& path) {
    const auto cut = path.find_last_of('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// "\\SERVER\SHARE" qualifies, with exactly one backslash after the leading pair and none at the
// end; "\\SERVER" and "\\SERVER\SHARE\X" do not.
bool isUncRoot(const std::string& path) {
    return path.starts_with("\\\\") && path.size() > 2 &&
           std::count(path.begin() + 2, path.end(), '\\') == 1 && path.back() != '\\';
}

// A drive "C:" or a network share "\\SERVER\SHARE": there when the machine has it, never created.
bool isDriveRoot(const std::string& path) {
    return (path.size() == 2 && path[1] == ':') || isUncRoot(path);
}

// Windows drops the spaces and dots at the end of a path's last name ("." and ".." stay as they are).
void dropTrailingSpacesAndDots(std::string& path) {
    const auto nameStart = path.find_last_of('\\') + 1; // 0 when there is no backslash
    const std::string_view name = std::string_view(path).substr(nameStart);
    if (name == "." || name == ".." || (path.size() == 2 && path[1] == ':')) return;
    // For example, "C:\A\name. ." becomes "C:\A\name"; the loop never cuts into the folder part
    // before nameStart.
    while (path.size() > nameStart && (path.back() == ' ' || path.back() == '.'))
        path.pop_back();
}

} // namespace

// ---------------------------------------------------------------- files

std::string SimPlatform::normalise(std::string_view path) {
    // The key form for every map of files and folders: the rules of spelt, then upperFileName.
    return upperFileName(spelt(path));
}

std::string SimPlatform::spelt(std::string_view path) {
    std::string p(path);
    // Forward slashes count as backslashes.
    std::replace(p.begin(), p.end(), '/', '\\');
    // A path rooted at one backslash is taken on drive C: "\DATA" becomes "C:\DATA"; a UNC path
    // with two is left alone.
    if (!p.empty() && p[0] == '\\' && !p.starts_with("\\\\")) p = "C:" + p;
    // Trailing backslashes go, but the loop stops at three characters, so "C:\" survives it and is
    // cut to "C:" below, the form in which drives are checked.
    while (p.size() > 3 && p.back() == '\\')
        p.pop_back();
    if (p.size() == 3 && p[1] == ':' && p[2] == '\\') p.pop_back();
    dropTrailingSpacesAndDots(p);
    return p;
}

void SimPlatform::putFile(std::string_view path, std::string_view content, bool hidden) {
    const auto s = spelt(path);
    // Every missing ancestor is made first, so a test can place a file anywhere; a drive or share
    // met on the way becomes attached.
    makeFolder(parentOf(s));
    SimFile& file = files[upperFileName(s)];
    // The whole entry is replaced, so a hidden flag from an earlier file at this path does not
    // carry over.
    file = SimFile{std::string(content), hidden};
    noteWrite(file);
}

// Reads straight from the map, with none of the lock and size checks of readBytes.
std::optional<std::string> SimPlatform::fileContent(std::string_view path) const {
    const auto it = files.find(normalise(path));
    if (it == files.end()) return std::nullopt;
    return it->second.content;
}

void SimPlatform::noteSpelling(const std::string& s) {
    // Keyed by the normalised path: the last name as spelt, which subfolders lists, and a birth
    // number that grows with each call and orders that list.
    folderSpellings[upperFileName(s)] = s.substr(s.find_last_of('\\') + 1);
    folderBirths[upperFileName(s)] = nextFolderBirth_++;
}

void SimPlatform::makeFolder(std::string_view path, bool hidden) {
    const auto s = spelt(path);
    const auto p = upperFileName(s);
    // The empty parent of a path without a backslash ends the recursion.
    if (p.empty()) return;
    if (isUncRoot(p)) {
        shares.insert(p);
        return;
    }
    if (isDriveRoot(p)) {
        drives.insert(p[0]);
        return;
    }
    // Ancestors are noted before this folder, so a parent's birth number is always lower than its
    // child's here.
    makeFolder(parentOf(s));
    // An existing folder keeps its hidden flag, spelling and birth.
    if (folders.count(p)) return;
    folders[p] = hidden;
    noteSpelling(s);
}

void SimPlatform::pullDrive(char letter) {
    const char drive = upperFileName(std::string(1, letter))[0];
    PulledDrive& pulled = pulledDrives_[drive];
    // Every normalised path on the drive starts with its letter and a colon.
    const auto onDrive = [&](const auto& entry) { return entry.first.starts_with(std::string{drive, ':'}); };
    // The pair is copied into pulled before erase, whose return value keeps the loop's iterator
    // valid.
    for (auto it = files.begin(); it != files.end();)
        it = onDrive(*it) ? (pulled.files.insert(*it), files.erase(it)) : std::next(it);
    for (auto it = folders.begin(); it != folders.end();)
        it = onDrive(*it) ? (pulled.folders.insert(*it), folders.erase(it)) : std::next(it);
    drives.erase(drive);
}

void SimPlatform::putBackDrive(char letter) {
    const char drive = upperFileName(std::string(1, letter))[0];
    const auto pulled = pulledDrives_.find(drive);
    if (pulled != pulledDrives_.end()) {
        // insert does not overwrite, so an entry made at the same path while the drive was out
        // wins over the saved one.
        files.insert(pulled->second.files.begin(), pulled->second.files.end());
        folders.insert(pulled->second.folders.begin(), pulled->second.folders.end());
        pulledDrives_.erase(pulled);
    }
    // The drive comes back even when nothing was saved for it, so this also attaches a drive that
    // was never there.
    drives.insert(drive);
}

bool SimPlatform::hasFolder(const std::string& p) const {
    // Shares, drive letters and folders live in separate sets; "C:" is looked up by its letter
    // alone.
    if (isUncRoot(p)) return shares.count(p) > 0;
    return isDriveRoot(p) ? drives.count(p[0]) > 0 : folders.count(p) > 0;
}

bool SimPlatform::folderExists(std::string_view path) {
    return hasFolder(normalise(path));
}

bool SimPlatform::folderHidden(std::string_view path) const {
    const auto it = folders.find(normalise(path));
    return it != folders.end() && it->second;
}

bool SimPlatform::parentExists(const std::string& p) const {
    return hasFolder(parentOf(p));
}

bool SimPlatform::writable(const std::string& p) const {
    // A write needs a parent that exists, a drive not marked read-only and an unlocked path; then
    // every ancestor up to the drive is checked against readOnlyFolders, as parentOf of "C:" ends
    // the loop.
    if (p.empty() || readOnlyDrives.count(p[0]) || lockedPaths.count(p) || !parentExists(p)) return false;
    for (std::string folder = parentOf(p); !folder.empty(); folder = parentOf(folder))
        if (readOnlyFolders.count(folder)) return false;
    return true;
}

void SimPlatform::fileOperation(const std::string& what) {
    fileOps.push_back(what);
    // powerCutAt counts the operations still allowed: at 2 the first two pass and the third is
    // logged in fileOps, then throws PowerCut; callers call this before changing anything, so the
    // throw leaves that change undone.
    if (!powerCutAt) return;
    if (*powerCutAt == 0) {
        powerCutAt.reset();
        throw PowerCut{};
    }
    --*powerCutAt;
}

bool SimPlatform::plainFileExists(std::string_view path) {
    const auto it = files.find(normalise(path));
    // A hidden file counts as absent here, though fileExists finds it.
    return it != files.end() && !it->second.hidden;
}

bool SimPlatform::fileExists(std::string_view path) {
    return files.count(normalise(path)) > 0;
}

std::optional<FileStamp> SimPlatform::fileStamp(std::string_view path) {
    const auto it = files.find(normalise(path));
    if (it == files.end()) return std::nullopt;
    return FileStamp{it->second.lastWrite, it->second.content.size()};
}

std::optional<std::string> SimPlatform::readText(std::string_view path, std::size_t maxBytes) {
    const auto bytes = readBytes(path, maxBytes);
    if (!bytes) return std::nullopt;
    // The size limit applies to the stored bytes, before decoding.
    return fromStoreCodePage(*bytes);
}

std::optional<std::string> SimPlatform::readBytes(std::string_view path, std::size_t maxBytes) {
    const auto p = normalise(path);
    const auto it = files.find(p);
    // A locked file, or one longer than maxBytes, reads as absent, just like a missing one.
    if (it == files.end() || lockedPaths.count(p) || it->second.content.size() > maxBytes)
        return std::nullopt;
    return it->second.content;
}

// Through the C library's converter, as Windows decodes code page 936: a byte that is no character in it
// becomes '?'.
std::string SimPlatform::fromStoreCodePage(std::string_view bytes) {
    const iconv_t converter = iconv_open("UTF-8", "CP936");
    // Without the converter, every byte becomes '?'.
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(bytes.size(), '?');
    // Room for four UTF-8 bytes per input byte; the unused tail is cut off at the end.
    std::string in(bytes), out(4 * bytes.size() + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    while (inLeft > 0) {
        // iconv converts as far as it can; any result but -1 means the rest went through,
        // otherwise the byte where it stopped gets one '?' and is skipped, and conversion resumes
        // after it.
        if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) break;
        *outPtr++ = '?';
        --outLeft;
        ++inPtr;
        --inLeft;
    }
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return out;
}

// Through the C library's converter, as Windows encodes text in code page 936: a character that is not in it
// becomes '?' (no best fit is imitated: "¹" is '?' here, where Windows may write "1").
std::string SimPlatform::toStoreCodePage(std::string_view text) {
    const iconv_t converter = iconv_open("CP936", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text.size(), '?');
    // Room for two output bytes per input byte; the unused tail is cut off at the end.
    std::string in(text), out(2 * text.size() + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) break;
        // The whole character goes (a lead byte and its continuation bytes), a '?' in its place for each of
        // its UTF-16 units: two for a character beyond U+FFFF.
        const int units = static_cast<unsigned char>(*inPtr) >= 0xF0 ? 2 : 1;
        // A lead byte of 0xF0 or above starts a four-byte sequence, which gets two marks; shorter
        // sequences get one.
        for (int unit = 0; unit < units && outLeft > 0; ++unit, --outLeft)
            *outPtr++ = '?';
        // Steps past the lead byte and then every continuation byte (10xxxxxx), so the next try
        // starts on a character boundary.
        do {
            ++inPtr;
            --inLeft;
        } while (inLeft > 0 && (static_cast<unsigned char>(*inPtr) & 0xC0) == 0x80);
    }
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return out;
}

bool SimPlatform::writeTextFlushed(std::string_view path, std::string_view text) {
    return writeBytesFlushed(path, toStoreCodePage(text));
}

bool SimPlatform::writeBytesFlushed(std::string_view path, std::string_view bytes) {
    const auto p = normalise(path);
    // Nothing changes when the path cannot be written or names a folder.
    if (!writable(p) || folders.count(p)) return false;
    // When the power cut falls on this write and powerCutTears is set, half the bytes land before
    // fileOperation throws: 10 bytes leave just the first 5.
    if (powerCutAt && *powerCutAt == 0 && powerCutTears) {
        files[p].content = std::string(bytes.substr(0, bytes.size() / 2));
        noteWrite(files[p]);
    }
    fileOperation("write " + p);
    // Reached only when no cut fell here; writeLog records each completed write.
    files[p].content = std::string(bytes);
    noteWrite(files[p]);
    writeLog.push_back(p);
    return true;
}

bool SimPlatform::appendBytesFlushed(std::string_view path, std::string_view bytes) {
    const auto p = normalise(path);
    if (!writable(p) || folders.count(p)) return false;
    // A torn append keeps the old content plus the first half of the new bytes.
    if (powerCutAt && *powerCutAt == 0 && powerCutTears) {
        files[p].content += bytes.substr(0, bytes.size() / 2);
        noteWrite(files[p]);
    }
    fileOperation("append " + p);
    files[p].content += bytes;
    noteWrite(files[p]);
    writeLog.push_back(p);
    return true;
}

bool SimPlatform::replaceFile(std::string_view from, std::string_view to) {
    const auto source = normalise(from), target = normalise(to);
    const auto it = files.find(source);
    // The source must be a file, both places writable and the target no folder; a file already at
    // the target is overwritten.
    if (it == files.end() || !writable(source) || !writable(target) || folders.count(target)) return false;
    fileOperation("replace " + target);
    // The entry moves whole, with its hidden flag and write stamp unchanged.
    SimFile moved = it->second;
    files.erase(source);
    files[target] = moved;
    return true;
}

bool SimPlatform::deleteFile(std::string_view path) {
    const auto p = normalise(path);
    // A missing file counts as deleted: true with no operation logged, so no power cut can fall on
    // it.
    if (!files.count(p)) return true;
    if (!writable(p)) return false;
    fileOperation("delete " + p);
    files.erase(p);
    return true;
}

bool SimPlatform::setFolderNormal(std::string_view path) {
    const auto p = normalise(path);
    const auto it = folders.find(p);
    // Only a read-only drive refuses; readOnlyFolders and locks are not consulted here or in
    // setFolderHidden.
    if (it == folders.end() || readOnlyDrives.count(p[0])) return false;
    it->second = false;
    return true;
}

bool SimPlatform::setFolderHidden(std::string_view path) {
    const auto p = normalise(path);
    const auto it = folders.find(p);
    if (it == folders.end() || readOnlyDrives.count(p[0])) return false;
    it->second = true;
    return true;
}

bool SimPlatform::createFolder(std::string_view path) {
    const auto s = spelt(path);
    const auto p = upperFileName(s);
    // Unlike makeFolder, the parent must already exist (writable checks it), any existing entry or
    // a drive root fails, and the step counts as a file operation.
    if (p.empty() || isDriveRoot(p) || folders.count(p) || files.count(p) || !writable(p)) return false;
    fileOperation("mkdir " + p);
    folders[p] = false;
    noteSpelling(s);
    return true;
}

bool SimPlatform::removeEmptyFolder(std::string_view path) {
    const auto p = normalise(path);
    // A missing folder counts as removed.
    if (!folders.count(p)) return true;
    // Only direct children count as contents.
    const auto inside = [&](const auto& entry) { return parentOf(entry.first) == p; };
    if (!writable(p) || std::any_of(files.begin(), files.end(), inside) ||
        std::any_of(folders.begin(), folders.end(), inside))
        return false;
    fileOperation("rmdir " + p);
    folders.erase(p);
    return true;
}

std::vector<std::string> SimPlatform::subfolders(std::string_view path) {
    const auto p = normalise(path);
    std::vector<std::pair<std::uint64_t, std::string>> found; // when made, name
    // A missing or locked folder lists nothing, the same as a folder with no subfolders.
    if (!hasFolder(p) || lockedPaths.count(p)) return {};
    for (const auto& entry : folders) {
        if (parentOf(entry.first) != p) continue;
        // A folder a test put straight into `folders` has no spelling of its own: its normalised name.
        const auto spelling = folderSpellings.find(entry.first);
        const auto birth = folderBirths.find(entry.first);
        // A folder with no recorded birth sorts as 0; stable_sort keeps ties in the map's key
        // order.
        found.emplace_back(birth != folderBirths.end() ? birth->second : 0,
                           spelling != folderSpellings.end() ? spelling->second
                                                             : entry.first.substr(p.size() + 1));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& [birth, name] : found)
        names.push_back(std::move(name));
    return names;
}

std::pair<std::map<std::string, SimPlatform::SimFile>, std::map<std::string, bool>>
SimPlatform::takeTree(const std::string& p) {
    // Matching on "p\" keeps "C:\AB" out of a take of "C:\A", while p itself is taken too.
    const auto under = [&](const std::string& path) { return path == p || path.starts_with(p + "\\"); };
    std::pair<std::map<std::string, SimFile>, std::map<std::string, bool>> tree;
    for (auto it = files.begin(); it != files.end();)
        it = under(it->first) ? (tree.first.insert(*it), files.erase(it)) : std::next(it);
    for (auto it = folders.begin(); it != folders.end();)
        it = under(it->first) ? (tree.second.insert(*it), folders.erase(it)) : std::next(it);
    return tree;
}

// Windows refuses to move a folder while a file in it is open.
bool SimPlatform::treeHoldsLockedPath(const std::string& p) const {
    return std::any_of(lockedPaths.begin(), lockedPaths.end(),
                       [&](const std::string& path) { return path == p || path.starts_with(p + "\\"); });
}

bool SimPlatform::moveFolder(std::string_view from, std::string_view to) {
    const auto source = normalise(from), targetSpelt = spelt(to), target = upperFileName(targetSpelt);
    // The target then exists, as the source itself, so the existence check is skipped and the move
    // only respells it.
    const bool sameFolder = source == target; // a change of case alone
    // The target must be free and not inside the source, both places writable and nothing inside
    // open.
    if (!folders.count(source) || (!sameFolder && (hasFolder(target) || files.count(target))) ||
        target.starts_with(source + "\\") || !writable(source) || !writable(target) ||
        treeHoldsLockedPath(source))
        return false;
    fileOperation("move " + source + " to " + target);
    auto [movedFiles, movedFolders] = takeTree(source);
    // Swaps the source prefix: moving "C:\A" to "C:\B" turns "C:\A\X\F.TXT" into "C:\B\X\F.TXT".
    const auto renamed = [&](const std::string& path) { return target + path.substr(source.size()); };
    for (auto& [path, file] : movedFiles)
        files[renamed(path)] = std::move(file);
    // The folder takes its new name; inside, the folders keep their names and their order.
    std::vector<std::pair<std::uint64_t, std::string>> inside;
    for (const auto& [path, hidden] : movedFolders) {
        folders[renamed(path)] = hidden;
        const auto birth = folderBirths.find(path);
        // Old births are read before the old entries go; the moved folder itself is left out and
        // gets a fresh birth below.
        if (path != source) inside.emplace_back(birth != folderBirths.end() ? birth->second : 0, path);
    }
    // Sorting by birth, then by path on ties, so re-noting keeps the inner folders' order.
    std::stable_sort(inside.begin(), inside.end());
    std::vector<std::string> names;
    for (const auto& [birth, path] : inside) {
        const auto spelling = folderSpellings.find(path);
        names.push_back(
            renamed(parentOf(path)) + "\\" +
            (spelling != folderSpellings.end() ? spelling->second : path.substr(path.rfind('\\') + 1)));
    }
    // The old keys go before the new ones are noted; when only the case changed, old and new keys
    // are the same.
    for (const auto& [path, hidden] : movedFolders) {
        folderSpellings.erase(path);
        folderBirths.erase(path);
    }
    // The moved folder is noted first, so it gets a later birth and sorts last in its new parent,
    // while the folders inside keep their relative order.
    noteSpelling(targetSpelt);
    for (const auto& name : names)
        noteSpelling(name);
    return true;
}

// The shell's delete with undo: the folder and all it holds go to the Recycle Bin in one step, on a drive
// that has one; where there is none, or something inside is open, the folder stays.
bool SimPlatform::moveToRecycleBin(std::string_view folder) {
    const auto p = normalise(folder);
    // The Recycle Bin is looked up by drive letter.
    if (!folders.count(p) || !drivesWithRecycleBin.count(p[0]) || !writable(p) || treeHoldsLockedPath(p))
        return false;
    fileOperation("recycle " + p);
    auto [heldFiles, heldFolders] = takeTree(p);
    // The original path is kept with the taken files and folders.
    recycleBin.push_back({p, std::move(heldFiles), std::move(heldFolders)});
    return true;
}

} // namespace kx::sim
