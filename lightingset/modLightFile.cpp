#include "modLightFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "clsLightingSet.h"
#include "modPath.h"
#include "modString.h"
#include "modValueRules.h"
#include "modWordSplitter.h"

namespace modLightFile {

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view Header = "\\\\lighting set file";
constexpr std::string_view SetNameKeyword = "LightingSet";
constexpr std::string_view Point = ".";
constexpr std::size_t ReadChunk = 64 * 1024;

// A key line's key, the slot of its first value's integer part, and the
// number of values that the writer puts on it.
struct LightKey {
    std::string_view Name;
    int Base;
    int WrittenValues;
};

constexpr std::array<LightKey, 6> Keys = {{
    {"suncolor", 0, 3},
    {"sunspecular", 3, 3},
    {"ambientcolor", 6, 3},
    {"terrainambientcolor", 9, 3},
    {"suninclination", 12, 1},
    {"sunrotation", 13, 1},
}};

FileResult CannotOpen(const std::string& Path, const std::string& Why) {
    return FileResult::Failure("open", Path, Why);
}

FileResult TooLarge(const std::string& Path) {
    return CannotOpen(Path, "the file is larger than 64 MiB, so it is not a lighting set");
}

bool IsBlank(std::string_view Line) {
    return Line.find_first_not_of(' ') == std::string_view::npos;
}

// A slot index past 27 (the second and third values of the angle keys can
// reach 28 and 29) has no slot: the word is dropped.
void PutWord(clsLightingSet& Set, int Index, const std::string& Word) {
    if (Index < clsLightingSet::SlotCount) {
        Set.Slot(Index, Word);
    }
}

// The words after the key fill up to three values, each an integer part and,
// when a point follows it, a fraction; a point word is passed over.
void ReadKeyLine(clsLightingSet& Set, int Base, const std::vector<clsWord>& Words) {
    const int Fraction = clsLightingSet::IntegerSlotCount;
    int Value = 0;
    bool FractionNext = false;
    for (std::size_t p = 1; p < Words.size(); ++p) {
        const std::string& Word = Words[p].sWord();
        if (Word == Point) {
            continue;
        }
        if (FractionNext) {
            PutWord(Set, Base + Value + Fraction, Word);
            FractionNext = false;
            ++Value;
        } else {
            PutWord(Set, Base + Value, Word);
            const bool PointFollows = p + 1 < Words.size() && Words[p + 1].sWord() == Point;
            if (PointFollows) {
                FractionNext = true;
            } else {
                ++Value;
            }
        }
        if (Value == 3) {
            return;
        }
    }
}

// The set name: everything between the first and the last double quote after
// the keyword, when there are two or more. Otherwise each later word, without
// its double quotes, becomes the name in turn, so the last one stays.
void ReadSetNameLine(clsLightingSet& Set, std::string_view Line,
                     const std::vector<clsWord>& Words) {
    // Only spaces stand before the keyword, so its character positions are
    // byte positions too.
    const std::string_view After = Line.substr(static_cast<std::size_t>(Words[0].lEnd()) + 1);
    const std::size_t First = After.find('"');
    const std::size_t Last = After.rfind('"');
    if (First != std::string_view::npos && Last != First) {
        Set.sSetName(std::string(After.substr(First + 1, Last - First - 1)));
        return;
    }
    for (std::size_t p = 1; p < Words.size(); ++p) {
        Set.sSetName(modString::RemoveChar(Words[p].sWord(), "\""));
    }
}

// A file holds clean values only: a box left unfinished when Save was chosen
// (empty, "abc", "999", "7x") is written as the value rules will make it,
// so the file reads back as the window shows it once the box is left.
std::string WrittenValue(const clsLightingSet& Set, int Index) {
    return modValueRules::CleanSlotText(Index, Set.Slot(Index));
}

} // namespace

std::string StoredFileName(const std::string& Path) {
    return modPath::NameOf(Path);
}

std::string LightFileText(const clsLightingSet& Set, const std::string& SetName) {
    std::string Text;
    Text.reserve(320 + SetName.size());
    Text.append(Header).append(LineEnd).append(LineEnd);
    Text.append(SetNameKeyword).append(" \"").append(SetName).append("\"");
    Text.append(LineEnd).append(LineEnd);
    for (std::size_t k = 0; k < Keys.size(); ++k) {
        const LightKey& Key = Keys[k];
        Text.append(" ").append(Key.Name);
        for (int Value = 0; Value < Key.WrittenValues; ++Value) {
            const int Index = Key.Base + Value;
            Text.append(" ").append(WrittenValue(Set, Index)).append(Point);
            Text.append(WrittenValue(Set, Index + clsLightingSet::IntegerSlotCount));
        }
        Text.append(LineEnd);
        if (k + 1 < Keys.size()) {
            Text.append(LineEnd);
        }
    }
    return Text;
}

FileResult ReadWholeFile(const std::string& Path, std::string& Bytes) {
    const int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) {
        return CannotOpen(Path, FileResult::SystemReason(errno));
    }
    const auto Fail = [&](FileResult Result) {
        close(Fd);
        Bytes.clear();
        return Result;
    };
    struct stat Info {};
    if (fstat(Fd, &Info) != 0) {
        return Fail(CannotOpen(Path, FileResult::SystemReason(errno)));
    }
    if (S_ISDIR(Info.st_mode)) {
        return Fail(CannotOpen(Path, FileResult::SystemReason(EISDIR)));
    }
    const auto Size = static_cast<std::size_t>(Info.st_size);
    if (S_ISREG(Info.st_mode) && Size > MaxFileSize) {
        return Fail(TooLarge(Path));
    }
    // One byte more than the size shows the end without a second read call
    // growing the buffer; a file that grows meanwhile is still bounded.
    Bytes.resize(S_ISREG(Info.st_mode) ? Size + 1 : ReadChunk);
    std::size_t Used = 0;
    for (;;) {
        if (Used == Bytes.size()) {
            if (Used > MaxFileSize) {
                return Fail(TooLarge(Path));
            }
            Bytes.resize(std::min(Bytes.size() * 2, MaxFileSize + 1));
        }
        const ssize_t Got = read(Fd, Bytes.data() + Used, Bytes.size() - Used);
        if (Got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail(FileResult::Failure("read", Path, FileResult::SystemReason(errno)));
        }
        if (Got == 0) {
            break;
        }
        Used += static_cast<std::size_t>(Got);
    }
    close(Fd);
    if (Used > MaxFileSize) {
        Bytes.clear();
        return TooLarge(Path);
    }
    Bytes.resize(Used);
    return FileResult::Success();
}

bool NextLine(std::string_view& Text, std::string_view& Line) {
    if (Text.empty()) {
        return false;
    }
    const std::size_t End = Text.find_first_of("\r\n");
    if (End == std::string_view::npos) {
        Line = Text;
        Text = {};
        return true;
    }
    Line = Text.substr(0, End);
    const bool CrLf = Text[End] == '\r' && End + 1 < Text.size() && Text[End + 1] == '\n';
    Text.remove_prefix(End + (CrLf ? 2 : 1));
    return true;
}

void ReadLightLine(clsLightingSet& Set, std::string_view Line, std::vector<clsWord>& Words) {
    if (IsBlank(Line)) {
        return;
    }
    modWordSplitter::SplitWords(Line, " ", Words);
    if (Words.empty()) {
        return;
    }
    const std::string& First = Words[0].sWord();
    if (First == SetNameKeyword) {
        ReadSetNameLine(Set, Line, Words);
        return;
    }
    for (const LightKey& Key : Keys) {
        if (First == Key.Name) {
            ReadKeyLine(Set, Key.Base, Words);
            return;
        }
    }
}

} // namespace modLightFile
