// The memory that a read takes, each check in a forked child of its own: the
// peak for a file near the size cap, and a read for which there is not enough
// memory, which must fail and change nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#include "TempFolder.h"
#include "Unprivileged.h"
#include "ViewRecorder.h"
#include "clsLightingSet.h"

namespace {

constexpr std::size_t MiB = 1024 * 1024;

// A figure of /proc/self/status, such as VmHWM, in bytes; 0 when missing.
std::size_t StatusBytes(const std::string& Name) {
    std::ifstream Status("/proc/self/status");
    std::string Line;
    while (std::getline(Status, Line)) {
        if (Line.rfind(Name + ":", 0) == 0) {
            return std::strtoull(Line.c_str() + Name.size() + 1, nullptr, 10) * 1024;
        }
    }
    return 0;
}

// Writes Head, then Body repeated until the file is about Size bytes, then
// Tail, without holding the file's text in memory. Returns the file's size.
std::size_t PutLongLine(const std::string& Path, const std::string& Head, const std::string& Body,
                        const std::string& Tail, std::size_t Size) {
    std::ofstream File(Path, std::ios::binary);
    File << Head;
    std::string Chunk;
    while (Chunk.size() < MiB) {
        Chunk += Body;
    }
    std::size_t Written = Head.size();
    while (Written + Chunk.size() + Tail.size() <= Size) {
        File << Chunk;
        Written += Chunk.size();
    }
    File << Tail;
    return Written + Tail.size();
}

// For a forked child: reads Path (Size bytes) and gives back what went wrong:
// the read must succeed, and the peak resident memory may grow by no more
// than twice the file's size and a few MiB of working room.
std::string PeakProblems(const std::string& Path, std::size_t Size) {
    // Writing 5 to clear_refs sets the peak back to what the process holds now.
    std::ofstream ClearRefs("/proc/self/clear_refs");
    ClearRefs << "5" << std::flush;
    const std::size_t Before = StatusBytes("VmHWM");
    if (!ClearRefs || Before == 0 || Before > StatusBytes("VmRSS") + MiB) {
        return "the fault is not in place: cannot measure the peak memory";
    }
    clsLightingSet Set;
    Set.sFilePath(Path);
    if (const FileResult Read = Set.ReadLightFile(); !Read) {
        return Read.Message();
    }
    const std::size_t Grown = StatusBytes("VmHWM") - Before;
    if (Grown > 2 * Size + 8 * MiB) {
        return "the read of " + std::to_string(Size / MiB) + " MiB took " +
               std::to_string(Grown / MiB) + " MiB at its peak";
    }
    return {};
}

// Lines that once took a record per word, each one line of about 60 MiB, as
// near the size cap as a round figure goes.
TEST(ReadLightFileMemory, APeakBoundedByTheFileSize) {
    const struct {
        const char* Name;
        std::string Head;
        std::string Body;
        std::string Tail;
    } Cases[] = {
        {"points", "suncolor ", ".", ""},
        {"values", "suncolor", " 1", "\r\n"},
        {"set name", "LightingSet \"", "Dusk ", "\"\r\n"},
    };
    for (const auto& c : Cases) {
        TempFolder Folder;
        const std::string Path = Folder / "long.lgt";
        const std::size_t Size = PutLongLine(Path, c.Head, c.Body, c.Tail, 60 * MiB);
        EXPECT_EQ(RunInChild([&] { return PeakProblems(Path, Size); }), "") << c.Name;
    }
}

// For a forked child: limits the address space to what it uses now and
// Room more, and gives back what went wrong with a read of Path that must
// fail for want of memory, changing nothing. A file of Size bytes must fit
// in Room, and twice as much must not, or the fault is not in place.
std::string NoMemoryProblems(const std::string& Path, std::size_t Size, std::size_t Room) {
    clsLightingSet Set;
    Set.Slot(3, "1x");
    Set.sSetName("Dusk");
    Set.sFilePath(Path);
    const std::vector<std::string> Before = DocumentState(Set);
    ViewRecorder View(Set);
    const rlimit Limit{StatusBytes("VmSize") + Room, RLIM_INFINITY};
    if (Limit.rlim_cur == Room || setrlimit(RLIMIT_AS, &Limit) != 0) {
        return "the fault is not in place: cannot limit the address space";
    }
    void* Fits = std::malloc(Size);
    const bool Fitted = Fits != nullptr;
    std::free(Fits);
    void* Twice = std::malloc(2 * Size);
    const bool TwiceFitted = Twice != nullptr;
    std::free(Twice);
    if (!Fitted || TwiceFitted) {
        return "the fault is not in place: the limit does not fall between one and two copies";
    }
    const FileResult Result = Set.ReadLightFile();
    return FailureProblems(Result, "Cannot read " + Path + ": not enough memory", Set, Before,
                           View);
}

// The file's bytes fit, but not the room for its set name as well: the read
// must stop before the caption or anything else changes.
TEST(ReadLightFileMemory, WithoutRoomForTheSetNameTheReadFailsAndChangesNothing) {
    TempFolder Folder;
    const std::string Path = Folder / "name.lgt";
    const std::size_t Size = PutLongLine(Path, "LightingSet \"", "Dawn ", "\"\r\n", 24 * MiB);
    EXPECT_EQ(RunInChild([&] { return NoMemoryProblems(Path, Size, Size + 8 * MiB); }), "");
}

// Not even the file's bytes fit.
TEST(ReadLightFileMemory, WithoutRoomForTheBytesTheReadFailsAndChangesNothing) {
    TempFolder Folder;
    const std::string Path = Folder / "keys.lgt";
    const std::size_t Size = PutLongLine(Path, "", "suncolor 1.5 2.5 3.5\r\n", "", 24 * MiB);
    EXPECT_EQ(RunInChild([&] { return NoMemoryProblems(Path, Size / 2, Size / 2 + 8 * MiB); }), "");
}

} // namespace
