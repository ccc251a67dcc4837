#include "modLightFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "clsLightingSet.h"
#include "modCp1252.h"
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

// The first word of a line names at most one of these: the keys, and the
// set-name keyword after them. A word's length and its fourth letter tell
// them apart, so that a line costs one comparison, not seven.
constexpr std::size_t FirstWordCount = Keys.size() + 1;
constexpr std::size_t SetNameIndex = Keys.size();

constexpr std::string_view FirstWordName(std::size_t Index) {
    return Index == SetNameIndex ? SetNameKeyword : Keys[Index].Name;
}

constexpr std::size_t FirstWordSlot(std::string_view Word) {
    return (Word.size() + static_cast<unsigned char>(Word[3])) % 32;
}

// For each slot, the index of the one word that may be found there, or
// FirstWordCount.
constexpr std::array<std::size_t, 32> FirstWordSlots = [] {
    std::array<std::size_t, 32> Slots{};
    Slots.fill(FirstWordCount);
    for (std::size_t Index = 0; Index < FirstWordCount; ++Index) {
        Slots[FirstWordSlot(FirstWordName(Index))] = Index;
    }
    return Slots;
}();

constexpr bool FirstWordsHaveSlotsOfTheirOwn() {
    for (std::size_t Index = 0; Index < FirstWordCount; ++Index) {
        if (FirstWordSlots[FirstWordSlot(FirstWordName(Index))] != Index) {
            return false;
        }
    }
    return true;
}
static_assert(FirstWordsHaveSlotsOfTheirOwn());

// The index of the key or keyword that Word is, or FirstWordCount.
inline std::size_t FirstWordIndex(std::string_view Word) {
    if (Word.size() < 4) {
        return FirstWordCount;
    }
    const std::size_t Index = FirstWordSlots[FirstWordSlot(Word)];
    return Index != FirstWordCount && modString::SameShortText(Word, FirstWordName(Index))
               ? Index
               : FirstWordCount;
}

FileResult CannotOpen(const std::string& Path, const std::string& Why) {
    return FileResult::Failure("open", Path, Why);
}

FileResult TooLarge(const std::string& Path) {
    return CannotOpen(Path, "the file is larger than 64 MiB, so it is not a lighting set");
}

FileResult NoRegularFile(const std::string& Path) {
    return CannotOpen(Path, "not a regular file");
}

// What ends the first word of a line, when it is not the line's last.
bool EndsWord(char Byte) {
    return Byte == ' ' || Byte == '.' || Byte == '\r' || Byte == '\n';
}

bool IsLineEnd(char Byte) {
    return Byte == '\r' || Byte == '\n';
}

// Reads the lines from the words that the splitter hands over as it finds
// them, so that nothing of a line is kept: the first word fixes the kind of
// the line, and a key line's words go through the slot machine at once.
class LineReader {
public:
    explicit LineReader(clsLightingSet& Set) : m_Set(Set) {}

    // Called for every word of the file: inlined into the scan.
    [[gnu::always_inline]] void Word(std::string_view Word, std::size_t, std::size_t End) {
        // The words between the spaces; a point is a word of its own.
        if (Word.size() == 1 && Word[0] == ' ') {
            return;
        }
        if (m_Kind == Kind::Key) {
            KeyWord(Word);
        } else if (m_Kind == Kind::First) {
            FirstWord(Word, End);
        }
    }

    // Once the whole line is scanned: a set-name line needs to know where
    // its double quotes are. The next line starts afresh.
    void EndLine(std::string_view Line) {
        if (m_Kind == Kind::SetName) {
            ReadSetName(Line.substr(m_NameFrom));
        }
        m_Kind = Kind::First;
        m_Expect = Expect::Integer;
        m_Value = 0;
    }

private:
    enum class Kind { First, Key, SetName, Other };
    // The word that the machine expects next: the integer part of value
    // m_Value, or what follows it (a point, or the next integer part), or
    // the fraction of value m_Value.
    enum class Expect { Integer, AfterInteger, Fraction, Done };

    [[gnu::always_inline]] void FirstWord(std::string_view Word, std::size_t End) {
        const std::size_t Index = FirstWordIndex(Word);
        if (Index == SetNameIndex) {
            m_Kind = Kind::SetName;
            m_NameFrom = End + 1;
        } else if (Index < Keys.size()) {
            m_Kind = Kind::Key;
            m_Base = Keys[Index].Base;
        } else {
            m_Kind = Kind::Other;
        }
    }

    // The words after the key fill up to three values, each an integer part
    // and, when a point follows it, a fraction; a point word is passed over.
    [[gnu::always_inline]] void KeyWord(std::string_view Word) {
        const bool IsPoint = Word.size() == 1 && Word[0] == Point[0];
        switch (m_Expect) {
        case Expect::Integer:
            if (!IsPoint) {
                Put(m_Base + m_Value, Word);
                m_Expect = Expect::AfterInteger;
            }
            return;
        case Expect::AfterInteger:
            if (IsPoint) {
                m_Expect = Expect::Fraction;
            } else if (++m_Value == 3) {
                m_Expect = Expect::Done;
            } else {
                Put(m_Base + m_Value, Word);
            }
            return;
        case Expect::Fraction:
            if (!IsPoint) {
                Put(m_Base + m_Value + clsLightingSet::IntegerSlotCount, Word);
                m_Expect = ++m_Value == 3 ? Expect::Done : Expect::Integer;
            }
            return;
        case Expect::Done:
            return;
        }
    }

    // A word for a slot that its line does not own is dropped: past 27 there
    // are no slots, and an angle line's later values would reach the sun
    // colour. Only the angle slots (12, 13 and their fractions) are left to
    // the two angle keys.
    bool OwnsSlot(int Index) const {
        const bool AngleLine = m_Base >= 3 * clsLightingSet::ColourRowCount;
        return Index < clsLightingSet::SlotCount &&
               (!AngleLine ||
                Index % clsLightingSet::IntegerSlotCount >= 3 * clsLightingSet::ColourRowCount);
    }

    // The file has one byte per character, so the slot's cut can come
    // before the decoding, which then needs no more than a small buffer.
    [[gnu::always_inline]] void Put(int Index, std::string_view Word) {
        if (!OwnsSlot(Index)) {
            return;
        }
        const std::string_view Cut = Word.substr(0, clsLightingSet::SlotLength(Index));
        if (modString::IsShortAscii(Cut)) {
            m_Set.Slot(Index, Cut);
            return;
        }
        std::array<char, modValueRules::FractionDigits * modCp1252::LongestForm> Decoded;
        const char* End = modCp1252::DecodeTo(Cut, Decoded.data());
        m_Set.Slot(Index, std::string_view(Decoded.data(), End - Decoded.data()));
    }

    // The set name: everything between the first and the last double quote
    // after the keyword, when there are two or more. Otherwise each later
    // word, without its double quotes, becomes the name in turn, so the last
    // one stays. That second look at the line takes no turns of its own.
    void ReadSetName(std::string_view After) {
        const std::size_t First = After.find('"');
        const std::size_t Last = After.rfind('"');
        if (First != std::string_view::npos && Last != First) {
            m_Set.sSetNameFromFile({After.substr(First + 1, Last - First - 1)});
            return;
        }
        modWordSplitter::ForEachFileLine<false>(After, NameWords{m_Set});
    }

    // Fewer than two double quotes: a word holds one at most.
    struct NameWords {
        clsLightingSet& Set;
        void Word(std::string_view Word, std::size_t, std::size_t) {
            if (Word == " ") {
                return;
            }
            const std::size_t Quote = Word.find('"');
            if (Quote == std::string_view::npos) {
                Set.sSetNameFromFile({Word});
            } else {
                Set.sSetNameFromFile({Word.substr(0, Quote), Word.substr(Quote + 1)});
            }
        }
        void EndLine(std::string_view) {}
    };

    clsLightingSet& m_Set;
    Kind m_Kind = Kind::First;
    Expect m_Expect = Expect::Integer;
    int m_Base = 0;
    int m_Value = 0;
    std::size_t m_NameFrom = 0;
};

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

FileResult NotEnoughMemory(const std::string& Path) {
    return FileResult::Failure("read", Path, "not enough memory");
}

FileResult ReadWholeFile(const std::string& Path, std::string& Bytes) {
    // Without O_NONBLOCK, opening a pipe that nobody writes to would wait for
    // a writer; this way it opens at once and is refused below.
    const int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
    if (!S_ISREG(Info.st_mode)) {
        return Fail(NoRegularFile(Path));
    }
    const auto Size = static_cast<std::size_t>(Info.st_size);
    if (Size > MaxFileSize) {
        return Fail(TooLarge(Path));
    }
    std::size_t Used = 0;
    try {
        // One byte more than the size shows the end without a second read
        // call growing the buffer; a file that grows meanwhile is still
        // bounded.
        Bytes.resize(Size + 1);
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
    } catch (const std::bad_alloc&) {
        return Fail(NotEnoughMemory(Path));
    }
    close(Fd);
    if (Used > MaxFileSize) {
        Bytes.clear();
        return TooLarge(Path);
    }
    Bytes.resize(Used);
    return FileResult::Success();
}

std::size_t SetNameRoom(std::string_view Bytes) {
    std::size_t Room = 0;
    for (std::size_t At = Bytes.find(SetNameKeyword[0]); At != std::string_view::npos;
         At = Bytes.find(SetNameKeyword[0], At + 1)) {
        // Only spaces may stand between the line's start and the keyword.
        // Each space is looked at for one keyword only, so this stays linear.
        std::size_t Start = At;
        while (Start > 0 && Bytes[Start - 1] == ' ') {
            --Start;
        }
        const std::size_t After = At + SetNameKeyword.size();
        if ((Start > 0 && !IsLineEnd(Bytes[Start - 1])) ||
            Bytes.substr(At, SetNameKeyword.size()) != SetNameKeyword ||
            (After < Bytes.size() && !EndsWord(Bytes[After]))) {
            continue;
        }
        std::size_t End = After;
        while (End < Bytes.size() && !IsLineEnd(Bytes[End])) {
            ++End;
        }
        Room = std::max(Room, modCp1252::DecodedSize(Bytes.substr(After, End - After)));
        At = End;
    }
    return Room;
}

void ReadLightText(clsLightingSet& Set, std::string_view Bytes) {
    LineReader Lines(Set);
    modWordSplitter::ForEachFileLine(Bytes, Lines);
}

} // namespace modLightFile
