// The file calls on POSIX systems: open(2) and friends.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

#include "files/durable_write.h"
#include "files/system_file.h"

namespace orvanta::files {

namespace {

TFileStatus Failure(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return {TFileProblem::Missing, error};
        case EISDIR: return {TFileProblem::Folder, error};
        case EACCES:
        case EPERM:
        case EROFS: return {TFileProblem::NoPermission, error};
        case ENOSPC:
        case EDQUOT: return {TFileProblem::NoSpace, error};
        default: return {TFileProblem::Failed, error};
    }
}

// What stat's file type says of reading the file.
TFileStatus ReadableType(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return {TFileProblem::Folder, 0};
    return {TFileProblem::NotRegularFile, 0};
}

// Writes all of `bytes` to `fd`, partial writes and interruptions included.
TFileStatus WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Failure(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// A device or a FIFO named as the target: written in place, as there is
// nothing to replace.
TFileStatus WriteStraight(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failure(errno);
    const TFileStatus status = WriteAll(fd, bytes);
    if (::close(fd) != 0 && status.Ok() && errno != EINTR) return Failure(errno);
    return status;
}

// The file a link names (links followed to the end); the path itself when
// it is not a link or the link leads nowhere.
std::string FollowLinks(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the folder's new entry lasting too; a folder that cannot be synced
// (some file systems refuse) leaves the rename as the system keeps it.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Creates a new temporary file beside `target`: its descriptor, or -1 with
// `status` set.
int CreateTemporary(const std::string& target, std::string& temporary, TFileStatus& status) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::uint64_t number = (std::uint64_t{random()} << 32) ^ random();
        temporary = system::TemporaryPathBeside(target, number);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            status = Failure(errno);
            return -1;
        }
    }
    status = Failure(EEXIST);
    return -1;
}

// Gives the temporary file the replaced file's owner and permissions, where
// the system lets this user give them; it keeps its own otherwise.
void KeepOwnerAndMode(int fd, const struct stat& old) {
    [[maybe_unused]] const int ownerSet = ::fchown(fd, old.st_uid, old.st_gid);
    [[maybe_unused]] const int modeSet = ::fchmod(fd, old.st_mode & 07777);
}

// Writes, flushes and closes the temporary file.
TFileStatus FillTemporary(int fd, std::string_view bytes) {
    TFileStatus status = WriteAll(fd, bytes);
    if (status.Ok() && ::fsync(fd) != 0) status = Failure(errno);
    if (::close(fd) != 0 && status.Ok() && errno != EINTR) status = Failure(errno);
    return status;
}

}  // namespace

TFileStatus WriteFileDurably(const std::string& pathUtf8, std::string_view bytes) {
    const std::string target = FollowLinks(pathUtf8);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return {TFileProblem::Folder, EISDIR};
    if (exists && !S_ISREG(old.st_mode)) return WriteStraight(target, bytes);

    TFileStatus status;
    std::string temporary;
    const int fd = CreateTemporary(target, temporary, status);
    if (fd < 0) return status;
    if (exists) KeepOwnerAndMode(fd, old);
    status = FillTemporary(fd, bytes);
    if (status.Ok() && ::rename(temporary.c_str(), target.c_str()) != 0) status = Failure(errno);
    if (!status.Ok()) {
        ::unlink(temporary.c_str());
        return status;
    }
    SyncFolder(FolderOf(target));
    return {};
}

namespace system {

TFileStatus OpenForReading(const std::string& pathUtf8, std::intptr_t& handle) {
    // The type first, so that a device is not even opened; then opened
    // without waiting (a FIFO put in its place meanwhile opens at once) and
    // checked again on the open file.
    struct stat named {};
    if (::stat(pathUtf8.c_str(), &named) != 0) return Failure(errno);
    if (const TFileStatus type = ReadableType(named.st_mode); !type.Ok()) return type;
    const int fd = ::open(pathUtf8.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failure(errno);
    struct stat opened {};
    TFileStatus status;
    if (::fstat(fd, &opened) != 0) {
        status = Failure(errno);
    } else {
        status = ReadableType(opened.st_mode);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (status.Ok() && (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)) status = Failure(errno);
    if (!status.Ok()) {
        ::close(fd);
        return status;
    }
    handle = fd;
    return {};
}

TFileStatus ReadSome(std::intptr_t handle, char* buffer, std::size_t size, std::size_t& count) {
    count = 0;
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(handle), buffer, size < SSIZE_MAX ? size : SSIZE_MAX);
        if (got >= 0) {
            count = static_cast<std::size_t>(got);
            return {};
        }
        if (errno != EINTR) return Failure(errno);
    }
}

void Close(std::intptr_t handle) { ::close(static_cast<int>(handle)); }

}  // namespace system

}  // namespace orvanta::files
