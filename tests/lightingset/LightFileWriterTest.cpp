#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempFolder.h"
#include "Unprivileged.h"
#include "ViewRecorder.h"
#include "clsLightingSet.h"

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

TEST(WriteLightFile, SlotTextsAreWrittenAsTheyStand) {
    struct Case {
        int Index;
        std::string Text;
        std::string Line5;
    };
    const Case Cases[] = {
        {14, "5", " suncolor 128.5 128.000000 128.000000"},
        {0, "", " suncolor .000000 128.000000 128.000000"},
        {0, "12a", " suncolor 12a.000000 128.000000 128.000000"},
        {2, "007", " suncolor 128.000000 128.000000 007.000000"},
    };
    for (const Case& c : Cases) {
        TempFolder Folder;
        clsLightingSet Set;
        Set.Slot(c.Index, c.Text);
        Set.sFilePath(Folder / "x.lgt");
        ASSERT_TRUE(Set.bModified());
        ASSERT_TRUE(Set.WriteLightFile().Ok());
        EXPECT_EQ(LineOf(FileBytes(Folder / "x.lgt"), 5), c.Line5);
        EXPECT_EQ(Set.Slot(c.Index), c.Text);
        EXPECT_FALSE(Set.bModified());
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

TEST(WriteLightFile, ReplacesTheFileThatASymbolicLinkPointsTo) {
    TempFolder Folder;
    PutFile(Folder / "real.lgt", "old");
    ASSERT_EQ(symlink("real.lgt", (Folder / "Dawn.lgt").c_str()), 0);
    clsLightingSet Set;
    Set.sFilePath(Folder / "Dawn.lgt");
    ViewRecorder View(Set);
    ASSERT_TRUE(Set.WriteLightFile().Ok());

    struct stat Info {};
    ASSERT_EQ(lstat((Folder / "Dawn.lgt").c_str(), &Info), 0);
    EXPECT_TRUE(S_ISLNK(Info.st_mode));
    EXPECT_EQ(FileBytes(Folder / "real.lgt"), DawnFile);
    EXPECT_EQ(View.Events, Events{"Caption Sunvane : dawn.lgt"});
    EXPECT_EQ(Folder.Names(), (std::vector<std::string>{"Dawn.lgt", "real.lgt"}));
}

// Saves a changed document named SetName to Path, which must fail with
// Message. The empty text when the document, the folder and the old file (if
// any) are as they were and nothing was raised; otherwise what differs.
std::string FailedWriteProblems(const TempFolder& Folder, const std::string& Path,
                                const std::string& SetName, const std::string& Message) {
    struct stat Info {};
    const bool OldFile = stat(Path.c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
    const std::string OldBytes = OldFile ? FileBytes(Path) : std::string();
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
}

TEST(WriteLightFile, AValueWithALineBreakIsRefused) {
    TempFolder Folder;
    PutFile(Folder / "sun.lgt", "old content");
    for (const std::string Pasted : {"1\r2", "\n"}) {
        clsLightingSet Set;
        Set.Slot(20, Pasted);
        Set.sFilePath(Folder / "sun.lgt");
        const FileResult Result = Set.WriteLightFile();
        EXPECT_FALSE(Result.Ok());
        EXPECT_EQ(Result.Message(), "Cannot save " + (Folder / "sun.lgt") +
                                        ": a value holds a line break, which a lighting set file "
                                        "cannot hold");
        EXPECT_TRUE(Set.bModified());
        EXPECT_EQ(FileBytes(Folder / "sun.lgt"), "old content");
    }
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

// A write that stops half way (here at a file-size limit, as on a full disk).
TEST(WriteLightFile, AWriteThatFailsHalfWayKeepsTheOldFile) {
    TempFolder Folder;
    const std::string Path = Folder / "dawn.lgt";
    PutFile(Path, "old content");
    EXPECT_EQ(RunInChild([&]() -> std::string {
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
                  return FailedWriteProblems(Folder, Path, "",
                                             "Cannot save " + Path + ": File too large");
              }),
              "");
}

} // namespace
