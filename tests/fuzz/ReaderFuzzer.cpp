// Feeds arbitrary bytes to the .lgt reader, by the road that ReadLightFile
// takes once it has the file's bytes, and checks what every read must leave:
// 28 clean slots, swatches that show them, an unmodified document, and a set
// that the writer writes and the reader reads back the same. Then a read of a
// file too large to be a lighting set, which is refused and must change
// nothing of what the first read left.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "FuzzCheck.h"
#include "ViewRecorder.h"
#include "clsLightingSet.h"
#include "clsLightingSetView.h"
#include "modCp1252.h"
#include "modLightFile.h"
#include "modValueRules.h"

namespace {

// The writer only makes bytes here: nothing is saved at this path.
const std::string WrittenPath = "/fuzz/written.lgt";
const std::string WrittenName = "written.lgt";

int SlotBound(int Index) {
    return Index < 3 * clsLightingSet::ColourRowCount ? modValueRules::ColourBound
                                                      : modValueRules::AngleBound;
}

bool AllDigits(const std::string& Text) {
    return Text.find_first_not_of("0123456789") == std::string::npos;
}

void RequireCleanSlots(const clsLightingSet& Set) {
    for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
        const std::string& Text = Set.Slot(Index);
        FUZZ_REQUIRE(AllDigits(Text));
        if (Index < clsLightingSet::IntegerSlotCount) {
            FUZZ_REQUIRE(Text.size() >= 1 && Text.size() <= 3);
            FUZZ_REQUIRE(std::stoi(Text) <= SlotBound(Index));
        } else {
            FUZZ_REQUIRE(Text.size() == 6);
        }
    }
}

// Checks each event of a read as it comes and keeps the last colour of every
// swatch, which must show the row's clean values once the read is over.
class CheckingView : public clsLightingSetView {
public:
    explicit CheckingView(clsLightingSet& Document) : m_Document(Document) {
        m_Document.SetView(this);
    }
    ~CheckingView() override { m_Document.SetView(nullptr); }

    void SlotChanged(int Index) override {
        FUZZ_REQUIRE(Index >= 0 && Index < clsLightingSet::SlotCount);
    }
    void SetNameChanged() override {}
    void SwatchChanged(int Row, std::int32_t Color) override {
        FUZZ_REQUIRE(Row >= 0 && Row < clsLightingSet::ColourRowCount);
        FUZZ_REQUIRE(Color >= 0 && Color <= 0xFFFFFF);
        m_Swatches[Row] = Color;
    }
    // The caption belongs to ReadLightFile, which knows the file's name.
    void CaptionChanged(const std::string&) override { FUZZ_REQUIRE(!"caption raised"); }

    void RequireSwatchesShowTheSlots() const {
        for (int Row = 0; Row < clsLightingSet::ColourRowCount; ++Row) {
            const auto Channel = [&](int c) { return std::stoi(m_Document.Slot(3 * Row + c)); };
            FUZZ_REQUIRE(m_Swatches[Row] == Channel(0) + 256 * Channel(1) + 65536 * Channel(2));
        }
    }

private:
    clsLightingSet& m_Document;
    std::int32_t m_Swatches[clsLightingSet::ColourRowCount] = {-1, -1, -1, -1};
};

// The writer refuses exactly the set names that a file cannot hold: those with
// a line break and those with a character that Windows-1252 has no byte for.
bool NameCannotBeWritten(const std::string& Name) {
    std::string Bytes;
    std::string Problem;
    return Name.find_first_of("\r\n") != std::string::npos ||
           !modCp1252::Encode(Name, Bytes, Problem);
}

void RequireRoundTrip(clsLightingSet& Set) {
    Set.sFilePath(WrittenPath);
    std::string Bytes;
    const FileResult Made = Set.LightFileBytes(Bytes);
    if (NameCannotBeWritten(Set.sSetName())) {
        FUZZ_REQUIRE(!Made.Ok());
        FUZZ_REQUIRE(Made.Message().rfind("Cannot save " + WrittenPath + ": ", 0) == 0);
        return;
    }
    FUZZ_REQUIRE(Made.Ok());

    clsLightingSet Back;
    Back.ReadLightBytes(Bytes);
    for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
        FUZZ_REQUIRE(Back.Slot(Index) == Set.Slot(Index));
    }
    // A set without a name is written under its file's name.
    FUZZ_REQUIRE(Back.sSetName() == (Set.sSetName().empty() ? WrittenName : Set.sSetName()));

    Back.sFilePath(WrittenPath);
    std::string Again;
    FUZZ_REQUIRE(Back.LightFileBytes(Again).Ok());
    FUZZ_REQUIRE(Again == Bytes);
}

// A file too large to be a lighting set, all hole, made once for the process.
// Only /proc/self/fd names it: it is unlinked at once, so that no run, not
// even one that crashes, leaves it behind.
class TooLargeFile {
public:
    TooLargeFile() {
        const char* Folder = std::getenv("TMPDIR");
        std::string Template = std::string(Folder != nullptr ? Folder : "/tmp") + "/lgtfuzzXXXXXX";
        m_Fd = mkstemp(Template.data());
        FUZZ_REQUIRE(m_Fd >= 0);
        unlink(Template.c_str());
        FUZZ_REQUIRE(ftruncate(m_Fd, static_cast<off_t>(modLightFile::MaxFileSize) + 1) == 0);
        m_Path = "/proc/self/fd/" + std::to_string(m_Fd);
    }
    ~TooLargeFile() { close(m_Fd); }
    TooLargeFile(const TooLargeFile&) = delete;
    TooLargeFile& operator=(const TooLargeFile&) = delete;

    const std::string& Path() const { return m_Path; }

private:
    int m_Fd;
    std::string m_Path;
};

// A refused read leaves the document as it was, here with an edit not cleaned
// yet and not saved.
void RequireRefusedReadChangesNothing(clsLightingSet& Set) {
    static const TooLargeFile File;
    Set.sFilePath(File.Path());
    Set.Slot(0, "x" + Set.Slot(0));
    const std::vector<std::string> Before = DocumentState(Set);
    ViewRecorder View(Set);
    const FileResult Read = Set.ReadLightFile();
    FUZZ_REQUIRE(!Read.Ok());
    FUZZ_REQUIRE(Read.Message().rfind("Cannot open " + File.Path() + ": ", 0) == 0);
    FUZZ_REQUIRE(View.Events.empty());
    FUZZ_REQUIRE(DocumentState(Set) == Before);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
    // Every part of the document differs from what a read leaves, and every
    // slot holds a text that the value rules change.
    clsLightingSet Set;
    for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
        Set.Slot(Index, Index < clsLightingSet::IntegerSlotCount ? "9x9" : "1.5");
    }
    Set.sSetName("Before");
    {
        CheckingView View(Set);
        Set.ReadLightBytes(Bytes);
        RequireCleanSlots(Set);
        View.RequireSwatchesShowTheSlots();
    }
    FUZZ_REQUIRE(!Set.bModified());
    RequireRoundTrip(Set);
    RequireRefusedReadChangesNothing(Set);
    return 0;
}
