#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "Unprivileged.h"
#include "ViewRecorder.h"
#include "clsLightingSet.h"
#include "modSafeSave.h"
#include "modValueRules.h"

namespace {

using Events = std::vector<std::string>;

// The file that the defaults give with an empty set name, saved as Dawn.lgt.
const std::string DawnFile = "\\\\lighting set file\r\n"
                             "\r\n"
                             "LightingSet \"Dawn.lgt\"\r\n"
                             "\r\n"
                             " suncolor 128.000000 128.000000 128.000000\r\n"
                             "\r\n"
                             " sunspecular 128.000000 128.000000 128.000000\r\n"
                             "\r\n"
                             " ambientcolor 128.000000 128.000000 128.000000\r\n"
                             "\r\n"
                             " terrainambientcolor 128.000000 128.000000 128.000000\r\n"
                             "\r\n"
                             " suninclination 0.000000\r\n"
                             "\r\n"
                             " sunrotation 0.000000\r\n";

// Line Number (from 1) of a file, without its line end.
std::string LineOf(const std::string& File, int Number) {
    std::size_t Begin = 0;
    for (int Line = 1; Line < Number; ++Line) {
        Begin = File.find("\r\n", Begin) + 2;
    }
    return File.substr(Begin, File.find("\r\n", Begin) - Begin);
}

TEST(WriteLightFile, DefaultsGiveTheExampleFileByteForByte) {
    ASSERT_EQ(DawnFile.size(), 302u);
    TempFolder Folder;
    clsLightingSet Set;
    Set.sFilePath(Folder / "Dawn.lgt");
    ViewRecorder View(Set);

    const FileResult Result = Set.WriteLightFile();

    ASSERT_TRUE(Result.Ok()) << Result.Message();
    EXPECT_EQ(FileBytes(Folder / "Dawn.lgt"), DawnFile);
    EXPECT_EQ(View.Events, Events{"Caption Sunvane : dawn.lgt"});
    EXPECT_EQ(Set.sSetName(), "");
    EXPECT_FALSE(Set.bModified());
    EXPECT_EQ(Folder.Names(), std::vector<std::string>{"Dawn.lgt"});
}

TEST(WriteLightFile, SetNameLine) {
    struct Case {
        std::string SetName;
        std::string FileName;
        std::string Line3;
    };
    const Case Cases[] = {
        {"Dawn", "other.lgt", "LightingSet \"Dawn\""},
        {"a\"b\"c", "x.lgt", "LightingSet \"a\"b\"c\""},
        {"  ", "x.lgt", "LightingSet \"  \""},
        {"", "DAWN.LGT", "LightingSet \"DAWN.LGT\""},
        {"", "My Set.lgt", "LightingSet \"My Set.lgt\""},
    };
    for (const Case& c : Cases) {
        TempFolder Folder;
        clsLightingSet Set;
        Set.sSetName(c.SetName);
        Set.sFilePath(Folder / c.FileName);
        ViewRecorder View(Set);
        ASSERT_TRUE(Set.WriteLightFile().Ok()) << c.FileName;
        EXPECT_EQ(LineOf(FileBytes(Folder / c.FileName), 3), c.Line3);
        EXPECT_EQ(View.Events, Events{"Caption " + clsLightingSet::FileCaption(c.FileName)});
        EXPECT_EQ(Set.sSetName(), c.SetName);
    }
}

// A box left unfinished when Save is chosen is written as the value rules
// will make it: the file never holds a value that they would change, so it
// reads back as the window shows it. The slots themselves stay as they are.
TEST(WriteLightFile, EveryValueIsWrittenCleaned) {
    struct Case {
        int Index;
        std::string Text;
        std::string Line5;
    };
    const Case Cases[] = {
        {0, "", " suncolor 0.000000 128.000000 128.000000"},
        {15, "", " suncolor 128.000000 128.000000 128.000000"},
        {1, "1 2", " suncolor 128.000000 12.000000 128.000000"},
        {2, "9.9", " suncolor 128.000000 128.000000 99.000000"},
        {16, "12.5", " suncolor 128.000000 128.000000 128.125000"},
        {14, " 5", " suncolor 128.500000 128.000000 128.000000"},
        {0, " ", " suncolor 0.000000 128.000000 128.000000"},
        {14, "5", " suncolor 128.500000 128.000000 128.000000"},
        {14, "7x", " suncolor 128.700000 128.000000 128.000000"},
        {0, "12a", " suncolor 12.000000 128.000000 128.000000"},
        {0, "abc", " suncolor 0.000000 128.000000 128.000000"},
        {0, "999", " suncolor 255.000000 128.000000 128.000000"},
        {2, "007", " suncolor 128.000000 128.000000 007.000000"},
        {1, "-7", " suncolor 128.000000 7.000000 128.000000"},
        {15, "1\r2", " suncolor 128.000000 128.120000 128.000000"},
        {16, "\n", " suncolor 128.000000 128.000000 128.000000"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Index);
        SCOPED_TRACE(c.Text);
        TempFolder Folder;
        clsLightingSet Set;
        Set.Slot(c.Index, c.Text);
        Set.sFilePath(Folder / "x.lgt");
        ViewRecorder View(Set);
        ASSERT_TRUE(Set.WriteLightFile().Ok());
        EXPECT_EQ(LineOf(FileBytes(Folder / "x.lgt"), 5), c.Line5);
        EXPECT_EQ(Set.Slot(c.Index), c.Text);
        EXPECT_EQ(View.Events, Events{"Caption Sunvane : x.lgt"});
        EXPECT_FALSE(Set.bModified());

        clsLightingSet Back;
        Back.sFilePath(Folder / "x.lgt");
        ASSERT_TRUE(Back.ReadLightFile().Ok());
        for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
            const std::string Shown = Index == c.Index ? modValueRules::CleanSlotText(Index, c.Text)
                                                       : clsLightingSet::DefaultSlotText(Index);
            EXPECT_EQ(Back.Slot(Index), Shown) << "slot " << Index;
        }
    }
}

TEST(WriteLightFile, ReplacesALongerFileWhole) {
    TempFolder Folder;
    PutFile(Folder / "Dawn.lgt", std::string(5000, 'x'));
    clsLightingSet Set;
    Set.sFilePath(Folder / "Dawn.lgt");
    ASSERT_TRUE(Set.WriteLightFile().Ok());
    EXPECT_EQ(FileBytes(Folder / "Dawn.lgt"), DawnFile);
    EXPECT_EQ(Folder.Names(), std::vector<std::string>{"Dawn.lgt"});
}

TEST(WriteLightFile, KeepsThePermissionBits) {
    TempFolder Folder;
    const std::string Path = Folder / "Dawn.lgt";
    PutFile(Path, "old");
    ASSERT_EQ(chmod(Path.c_str(), 0604), 0);
    clsLightingSet Set;
    Set.sFilePath(Path);
    ASSERT_TRUE(Set.WriteLightFile().Ok());
    struct stat Info {};
    ASSERT_EQ(stat(Path.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 07777, 0604u);
    EXPECT_EQ(FileBytes(Path), DawnFile);
}

bool IsLink(const std::string& Path) {
    struct stat Info {};
    return lstat(Path.c_str(), &Info) == 0 && S_ISLNK(Info.st_mode);
}

// The link stays and the file that it names gets the content, also when that
// file does not exist yet.
TEST(WriteLightFile, ReplacesTheFileThatASymbolicLinkPointsTo) {
    for (const bool TargetExists : {true, false}) {
        TempFolder Folder;
        if (TargetExists) {
            PutFile(Folder / "real.lgt", "old");
        }
        ASSERT_EQ(symlink("real.lgt", (Folder / "Dawn.lgt").c_str()), 0);
        clsLightingSet Set;
        Set.sFilePath(Folder / "Dawn.lgt");
        ViewRecorder View(Set);
        ASSERT_TRUE(Set.WriteLightFile().Ok()) << TargetExists;

        EXPECT_TRUE(IsLink(Folder / "Dawn.lgt"));
        EXPECT_EQ(FileBytes(Folder / "real.lgt"), DawnFile);
        EXPECT_EQ(View.Events, Events{"Caption Sunvane : dawn.lgt"});
        EXPECT_EQ(Folder.Names(), (std::vector<std::string>{"Dawn.lgt", "real.lgt"}));
    }
}

// Saves a changed document named SetName to Path, which must fail with
// Message. The empty text when the document, the folder and the old file (if
// any) are as they were and nothing was raised; otherwise what differs.
std::string FailedWriteProblems(const TempFolder& Folder, const std::string& Path,
                                const std::string& SetName, const std::string& Message) {
    struct stat Info {};
    const bool OldFile = stat(Path.c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
    const std::string OldBytes = OldFile ? FileBytes(Path) : std::string();
    const bool Link = IsLink(Path);
    const std::vector<std::string> OldNames = Folder.Names();
    clsLightingSet Set;
    Set.Slot(0, "7");
    Set.sSetName(SetName);
    Set.sFilePath(Path);
    const Events Before = DocumentState(Set);
    ViewRecorder View(Set);

    const FileResult Result = Set.WriteLightFile();

    std::string Problems = FailureProblems(Result, Message, Set, Before, View);
    if (OldFile && FileBytes(Path) != OldBytes) {
        Problems += "the old file changed\n";
    }
    if (Link && !IsLink(Path)) {
        Problems += "the symbolic link was replaced\n";
    }
    if (Folder.Names() != OldNames) {
        Problems += "the folder's files changed (a file was left behind)\n";
    }
    return Problems;
}

TEST(WriteLightFile, FailuresLeaveTheFileAndTheDocumentAsTheyWere) {
    TempFolder Folder;
    ASSERT_EQ(mkdir((Folder / "Dawn.lgt").c_str(), 0755), 0);
    EXPECT_EQ(FailedWriteProblems(Folder, Folder / "Dawn.lgt", "",
                                  "Cannot save " + (Folder / "Dawn.lgt") + ": Is a directory"),
              "");
    EXPECT_EQ(FailedWriteProblems(Folder, Folder / "gone/x.lgt", "",
                                  "Cannot save " + (Folder / "gone/x.lgt") +
                                      ": No such file or directory"),
              "");
    ASSERT_EQ(symlink("loop.lgt", (Folder / "loop.lgt").c_str()), 0);
    EXPECT_EQ(FailedWriteProblems(Folder, Folder / "loop.lgt", "",
                                  "Cannot save " + (Folder / "loop.lgt") +
                                      ": Too many levels of symbolic links"),
              "");
    PutFile(Folder / "sun.lgt", "old content");
    EXPECT_EQ(FailedWriteProblems(Folder, Folder / "sun.lgt", "Sun \xE2\x98\x80",
                                  "Cannot save " + (Folder / "sun.lgt") +
                                      ": the character \"\xE2\x98\x80\" (U+2600) cannot be "
                                      "stored in a Windows-1252 file"),
              "");
    EXPECT_EQ(FailedWriteProblems(Folder, Folder / "sun.lgt", "Dusk\n suncolor 1 2 3",
                                  "Cannot save " + (Folder / "sun.lgt") +
                                      ": the set name holds a line break, which a lighting set "
                                      "file cannot hold"),
              "");
    // With no set name the file name is written in its place: a problem
    // there names the file name, which is what the user can change.
    const std::string NoNameHint = ". The set has no name, so the file name is written as its "
                                   "set name; type a set name to save it under this file name";
    const std::string Night = Folder / "\xD0\xBD\xD0\xBE\xD1\x87\xD1\x8C.lgt";
    EXPECT_EQ(FailedWriteProblems(Folder, Night, "",
                                  "Cannot save " + Night +
                                      ": in the file name, the character \"\xD0\xBD\" (U+043D) "
                                      "cannot be stored in a Windows-1252 file" +
                                      NoNameHint),
              "");
    const std::string Broken = Folder / "dusk\n suncolor 1 2 3.lgt";
    EXPECT_EQ(FailedWriteProblems(Folder, Broken, "",
                                  "Cannot save " + Broken + ": the file name holds a line break" +
                                      NoNameHint),
              "");
    // A file that nobody may write is refused, also for root.
    const std::string Locked = Folder / "locked.lgt";
    PutFile(Locked, "old content");
    ASSERT_EQ(chmod(Locked.c_str(), 0444), 0);
    EXPECT_EQ(FailedWriteProblems(Folder, Locked, "", "Cannot save " + Locked + ": read-only file"),
              "");
}

TEST(WriteLightFile, AReadOnlyTargetIsRefused) {
    TempFolder Folder;
    ASSERT_EQ(chmod(Folder.Path().c_str(), 0777), 0);
    const std::string Path = Folder / "dawn.lgt";
    PutFile(Path, "old content");
    ASSERT_EQ(chmod(Path.c_str(), 0644), 0);
    EXPECT_EQ(RunWhereDenied(Path, O_WRONLY,
                             [&]() -> std::string {
                                 return FailedWriteProblems(Folder, Path, "",
                                                            "Cannot save " + Path +
                                                                ": Permission denied");
                             }),
              "");
}

TEST(WriteLightFile, AFolderThatMayNotBeWrittenIsRefused) {
    TempFolder Folder;
    ASSERT_EQ(chmod(Folder.Path().c_str(), 0755), 0);
    const std::string Path = Folder / "dawn.lgt";
    PutFile(Path, "old content");
    ASSERT_EQ(chmod(Path.c_str(), 0666), 0);
    EXPECT_EQ(RunWhereDenied(Folder / "probe", O_WRONLY | O_CREAT,
                             [&]() -> std::string {
                                 return FailedWriteProblems(Folder, Path, "",
                                                            "Cannot save " + Path +
                                                                ": Permission denied");
                             }),
              "");
}

// Through a link in a folder that anyone may write, the file that the link
// names decides: a read-only file, or one in a folder that may not be
// written, is refused, and the link is not replaced by a file of its own.
TEST(WriteLightFile, ALinkToAFileThatMayNotBeWrittenIsRefused) {
    struct Case {
        std::string LinkText;
        mode_t FileMode;
        std::string Probe; // what must be denied
        int ProbeFlags;
    };
    const Case Cases[] = {
        {"real.lgt", 0644, "real.lgt", O_WRONLY},
        {"locked/real.lgt", 0666, "locked/probe", O_WRONLY | O_CREAT},
    };
    for (const Case& c : Cases) {
        TempFolder Folder;
        ASSERT_EQ(chmod(Folder.Path().c_str(), 0777), 0);
        ASSERT_EQ(mkdir((Folder / "locked").c_str(), 0700), 0);
        ASSERT_EQ(chmod((Folder / "locked").c_str(), 0755), 0);
        PutFile(Folder / c.LinkText, "old content");
        ASSERT_EQ(chmod((Folder / c.LinkText).c_str(), c.FileMode), 0);
        const std::string Path = Folder / "dawn.lgt";
        ASSERT_EQ(symlink(c.LinkText.c_str(), Path.c_str()), 0);
        EXPECT_EQ(RunWhereDenied(Folder / c.Probe, c.ProbeFlags,
                                 [&]() -> std::string {
                                     return FailedWriteProblems(Folder, Path, "",
                                                                "Cannot save " + Path +
                                                                    ": Permission denied");
                                 }),
                  "")
            << c.LinkText;
    }
}

// For a forked child: limits the files that it writes to 100 bytes, so that
// the save of a document named SetName to Path stops half way, and checks
// that the save fails and Path keeps its old content. The empty text, or
// what went wrong.
std::string SizeLimitedSaveProblems(const TempFolder& Folder, const std::string& Path,
                                    const std::string& SetName) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit Limit{100, 100};
    if (setrlimit(RLIMIT_FSIZE, &Limit) != 0) {
        return "the fault is not in place: cannot limit the file size";
    }
    const std::string Probe = Folder / "probe";
    const int Fd = open(Probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string Big(200, 'x');
    const bool Limited = Fd >= 0 && write(Fd, Big.data(), Big.size()) == 100 &&
                         write(Fd, Big.data(), Big.size()) < 0 && errno == EFBIG;
    close(Fd);
    unlink(Probe.c_str());
    if (!Limited) {
        return "the fault is not in place: the file size is not limited";
    }
    return FailedWriteProblems(Folder, Path, SetName, "Cannot save " + Path + ": File too large");
}

// A write that stops half way, at a file-size limit.
TEST(WriteLightFile, AWriteThatFailsHalfWayKeepsTheOldFile) {
    TempFolder Folder;
    const std::string Path = Folder / "dawn.lgt";
    PutFile(Path, "old content");
    EXPECT_EQ(
        RunInChild([&]() -> std::string { return SizeLimitedSaveProblems(Folder, Path, ""); }), "");
}

// For a forked child: mounts a disk of 16 KiB over Folder, in a mount
// namespace of the child's own, so that nothing stays mounted when it ends.
// The empty text, or why it could not.
std::string MountSmallDisk(const std::string& Folder) {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", Folder.c_str(), "tmpfs", 0, "size=16k") != 0) {
        return std::strerror(errno);
    }
    return {};
}

// Fills the disk of Folder with a file "filler"; whether not even one byte
// more fits in a new file.
bool FillDisk(const TempFolder& Folder) {
    const std::string Block(4096, 'f');
    const int Fd = open((Folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    while (Fd >= 0 && write(Fd, Block.data(), Block.size()) > 0) {
    }
    close(Fd);
    const std::string Probe = Folder / "probe";
    const int ProbeFd = open(Probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const bool Full = ProbeFd >= 0 && write(ProbeFd, "x", 1) < 0 && errno == ENOSPC;
    close(ProbeFd);
    unlink(Probe.c_str());
    return Full;
}

// The disk fills up during the save: it had no room left, or less than the
// file needs (a long set name). Where no disk can be mounted, the write stops
// at a file-size limit instead, as in the test above.
TEST(WriteLightFile, AFullDiskKeepsTheOldFile) {
    for (const std::size_t NameLength : {std::size_t{0}, std::size_t{20000}}) {
        TempFolder Disk;
        const std::string Path = Disk / "dawn.lgt";
        const std::string SetName(NameLength, 'x');
        EXPECT_EQ(RunInChild([&]() -> std::string {
                      const std::string NoMount = MountSmallDisk(Disk.Path());
                      PutFile(Path, "old content");
                      if (FileBytes(Path) != "old content") {
                          return "cannot put the old file in place";
                      }
                      if (!NoMount.empty()) {
                          std::fprintf(stderr,
                                       "cannot mount a small disk (%s): the write stops at a "
                                       "file-size limit instead\n",
                                       NoMount.c_str());
                          return SizeLimitedSaveProblems(Disk, Path, SetName);
                      }
                      struct statvfs Room {};
                      const bool Full = NameLength == 0
                                            ? FillDisk(Disk)
                                            : statvfs(Disk.Path().c_str(), &Room) == 0 &&
                                                  Room.f_bavail * Room.f_frsize < NameLength;
                      if (!Full) {
                          return "the fault is not in place: the disk has room for the file";
                      }
                      return FailedWriteProblems(
                          Disk, Path, SetName, "Cannot save " + Path + ": No space left on device");
                  }),
                  "")
            << "set name of " << NameLength << " characters";
    }
}

// Starts Work in a forked child, which ends when Work returns.
pid_t StartChild(const std::function<void()>& Work) {
    const pid_t Child = fork();
    if (Child == 0) {
        Work();
        _exit(0);
    }
    return Child;
}

bool EndsKilled(pid_t Child) {
    int Status = 0;
    while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
    }
    return WIFSIGNALED(Status) && WTERMSIG(Status) == SIGKILL;
}

// The name that a save to Dawn.lgt gives its temporary file.
bool IsTemporaryName(const std::string& Name) {
    return Name.starts_with(".Dawn.lgt.") && Name.ends_with(".tmp");
}

// Killed once the new content is written and flushed, just before the
// rename: the file keeps its old content, and the temporary file stays
// behind, whole, beside it. The next save is not hindered by it.
TEST(WriteLightFile, AKillJustBeforeTheRenameKeepsTheOldFile) {
    TempFolder Folder;
    const std::string Path = Folder / "Dawn.lgt";
    PutFile(Path, "old content");
    const pid_t Child = StartChild([&] {
        modSafeSave::SetBeforeRenameHook([] { raise(SIGKILL); });
        clsLightingSet Set;
        Set.sFilePath(Path);
        Set.WriteLightFile();
    });
    ASSERT_GT(Child, 0) << std::strerror(errno);
    ASSERT_TRUE(EndsKilled(Child)) << "the fault is not in place: the save ran past the rename";

    EXPECT_EQ(FileBytes(Path), "old content");
    const std::vector<std::string> Names = Folder.Names();
    ASSERT_EQ(Names.size(), 2u);
    EXPECT_TRUE(IsTemporaryName(Names[0])) << Names[0];
    EXPECT_EQ(FileBytes(Folder / Names[0]), DawnFile);
    clsLightingSet Set;
    Set.sFilePath(Path);
    ASSERT_TRUE(Set.WriteLightFile().Ok());
    EXPECT_EQ(FileBytes(Path), DawnFile);
}

// Killed at random points of saves in a row, of two files of different
// lengths in turn: the file always holds one of them whole, never a mix, a
// cut or nothing. The kills go on until enough of them have landed inside a
// save (one that left its temporary file behind).
TEST(WriteLightFile, AKillAtAnyPointLeavesASavedFileWhole) {
    TempFolder Folder;
    const std::string Path = Folder / "Dawn.lgt";
    std::array<clsLightingSet, 2> Sets;
    Sets[1].sSetName(std::string(9000, 'L'));
    std::array<std::string, 2> Files;
    for (std::size_t i = 0; i < Sets.size(); ++i) {
        Sets[i].sFilePath(Path);
        ASSERT_TRUE(Sets[i].WriteLightFile().Ok());
        Files[i] = FileBytes(Path);
    }
    std::mt19937 Random(std::random_device{}());
    int InsideASave = 0;
    for (int Kill = 1; InsideASave < 20; ++Kill) {
        ASSERT_LE(Kill, 2000) << "the fault is not in place: only " << InsideASave
                              << " kills landed inside a save";
        const pid_t Child = StartChild([&] {
            for (std::size_t i = 0; Sets[i].WriteLightFile().Ok(); i ^= 1) {
            }
        });
        ASSERT_GT(Child, 0) << std::strerror(errno);
        usleep(Random() % 2000);
        kill(Child, SIGKILL);
        ASSERT_TRUE(EndsKilled(Child)) << "a save in the child failed";

        const std::string Now = FileBytes(Path);
        ASSERT_TRUE(Now == Files[0] || Now == Files[1])
            << "after kill " << Kill << " the file holds " << Now.size()
            << " bytes that were never saved";
        bool Left = false;
        for (const std::string& Name : Folder.Names()) {
            if (Name != "Dawn.lgt") {
                ASSERT_TRUE(IsTemporaryName(Name)) << Name;
                unlink((Folder / Name).c_str());
                Left = true;
            }
        }
        InsideASave += Left ? 1 : 0;
    }
}

} // namespace
