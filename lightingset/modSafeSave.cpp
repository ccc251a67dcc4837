#include "modSafeSave.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "modPath.h"

namespace modSafeSave {

namespace {

using modPath::FolderOf;
using modPath::NameOf;

Hook BeforeRenameHook = nullptr;

// Symbolic links followed before giving up, as the kernel does (ELOOP).
constexpr int MaxLinkHops = 40;
constexpr int MaxNameTries = 100;
// Room for the target's name inside the temporary name, below NAME_MAX.
constexpr std::size_t MaxNamePart = 128;

FileResult Failure(const std::string& Path, int Error) {
    return FileResult::Failure("save", Path, FileResult::SystemReason(Error));
}

// Follows symbolic links from Path to the file that is to be replaced, which
// need not exist yet (a dangling link creates its target). 0 or an errno.
int ResolveTarget(const std::string& Path, std::string& Target) {
    Target = Path;
    for (int Hop = 0; Hop < MaxLinkHops; ++Hop) {
        struct stat Info {};
        if (lstat(Target.c_str(), &Info) != 0) {
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(Info.st_mode)) {
            return 0;
        }
        std::string Link(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t Length = readlink(Target.c_str(), Link.data(), Link.size());
        if (Length < 0) {
            return errno;
        }
        Link.resize(static_cast<std::size_t>(Length));
        Target = (!Link.empty() && Link[0] == '/') ? Link : FolderOf(Target) + "/" + Link;
    }
    return ELOOP;
}

bool WriteAll(int Fd, std::string_view Bytes) {
    while (!Bytes.empty()) {
        const ssize_t Written = write(Fd, Bytes.data(), Bytes.size());
        if (Written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        Bytes.remove_prefix(static_cast<std::size_t>(Written));
    }
    return true;
}

// Creates a new file next to Target that did not exist before (O_EXCL), with
// Mode as its creation mode; its name goes to TempPath. An fd or -1 (errno).
int CreateTemporary(const std::string& Target, mode_t Mode, std::string& TempPath) {
    static std::mt19937_64 Random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::string Prefix =
        FolderOf(Target) + "/." + NameOf(Target).substr(0, MaxNamePart) + ".";
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int Try = 0; Try < MaxNameTries; ++Try) {
        std::string Suffix;
        for (int i = 0; i < 8; ++i) {
            Suffix += Letters[Random() % (sizeof Letters - 1)];
        }
        TempPath = Prefix + Suffix + ".tmp";
        const int Fd = open(TempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
        if (Fd >= 0 || errno != EEXIST) {
            return Fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Flushes the folder's entry of the renamed file. The new content is already
// in place, so a folder that cannot be synced does not undo the save.
void SyncFolder(const std::string& Folder) {
    const int Fd = open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd >= 0) {
        fsync(Fd);
        close(Fd);
    }
}

} // namespace

void SetBeforeRenameHook(Hook hook) {
    BeforeRenameHook = hook;
}

FileResult SaveFile(const std::string& Path, std::string_view Bytes) {
    if (Path.empty()) {
        return FileResult::Failure("Cannot save: the file has no name");
    }
    std::string Target;
    if (const int Error = ResolveTarget(Path, Target); Error != 0) {
        return Failure(Path, Error);
    }

    struct stat Old {};
    const bool Exists = stat(Target.c_str(), &Old) == 0;
    if (!Exists && errno != ENOENT) {
        return Failure(Path, errno);
    }
    if (Exists) {
        if (S_ISDIR(Old.st_mode)) {
            return Failure(Path, EISDIR);
        }
        // Renaming over a device or a pipe would remove it rather than write to it.
        if (!S_ISREG(Old.st_mode)) {
            return FileResult::Failure("save", Path, "Not a regular file");
        }
        // A file that nobody may write stays as it is, also for root, whom
        // the permission check below lets through.
        if ((Old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            return FileResult::Failure("save", Path, "read-only file");
        }
        if (faccessat(AT_FDCWD, Target.c_str(), W_OK, AT_EACCESS) != 0) {
            return Failure(Path, errno);
        }
    }

    // A new file gets the usual creation mode (0666 less the umask); a
    // replaced one starts private and takes the old bits once it is written.
    std::string TempPath;
    const int Fd = CreateTemporary(Target, Exists ? S_IRUSR | S_IWUSR : 0666, TempPath);
    if (Fd < 0) {
        return Failure(Path, errno);
    }
    const auto Abandon = [&](int Error) {
        close(Fd);
        unlink(TempPath.c_str());
        return Failure(Path, Error);
    };
    if (!WriteAll(Fd, Bytes)) {
        return Abandon(errno);
    }
    if (Exists) {
        // Only root or the owner can give the file back to its owner; anyone
        // else saves a file of their own, as any editor that saves by rename.
        const bool OtherOwner = Old.st_uid != geteuid() || Old.st_gid != getegid();
        if (OtherOwner && fchown(Fd, Old.st_uid, Old.st_gid) != 0 &&
            fchown(Fd, static_cast<uid_t>(-1), Old.st_gid) != 0) {
            // Neither the owner nor the group could be kept: not a failure.
        }
        if (fchmod(Fd, Old.st_mode & 07777) != 0) {
            return Abandon(errno);
        }
    }
    if (fsync(Fd) != 0) {
        return Abandon(errno);
    }
    if (close(Fd) != 0) {
        const int Error = errno;
        unlink(TempPath.c_str());
        return Failure(Path, Error);
    }
    if (BeforeRenameHook != nullptr) {
        BeforeRenameHook();
    }
    if (rename(TempPath.c_str(), Target.c_str()) != 0) {
        const int Error = errno;
        unlink(TempPath.c_str());
        return Failure(Path, Error);
    }
    SyncFolder(FolderOf(Target));
    return FileResult::Success();
}

} // namespace modSafeSave
