// Feeds arbitrary lines to the word splitter and checks its words against its
// header: with nothing skipped they tile the line in order, each separator a
// word of its own between runs of word characters, positions counted in
// characters; a split with sSkip is that split without the words equal to
// sSkip; the scan takes its promised number of turns; reused storage changes
// nothing; and the splitting of a file's lines, which the reader uses, gives
// what the list form gives for each line.
//
// The first byte picks sSkip: KeepAll, " ", "." or (3) the 0 to 3 bytes after
// the second byte, whose value gives their number. The rest is the line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "modCp1252.h"
#include "modPendingEvents.h"
#include "modString.h"
#include "modWordSplitter.h"

namespace {

using modWordSplitter::IsSeparator;
using modWordSplitter::KeepAll;
using modWordSplitter::SplitWords;

int Turns = 0;
void CountTurn(std::size_t Taken) {
    Turns += static_cast<int>(Taken);
}

bool SameWord(const clsWord& A, const clsWord& B) {
    return A.sWord() == B.sWord() && A.lBegin() == B.lBegin() && A.lEnd() == B.lEnd();
}

bool SameWords(const std::vector<clsWord>& A, const std::vector<clsWord>& B) {
    if (A.size() != B.size()) {
        return false;
    }
    for (std::size_t i = 0; i < A.size(); ++i) {
        if (!SameWord(A[i], B[i])) {
            return false;
        }
    }
    return true;
}

std::int32_t Characters(std::string_view Text) {
    return static_cast<std::int32_t>(modString::CharCount(std::string(Text)));
}

// The words of a split that skips nothing, joined in order, give the line.
// Returns the number of turns that the scan must have taken: one a character
// and one for each run of word characters that a separator closes.
int RequireTiling(std::string_view Line, const std::vector<clsWord>& Words) {
    std::size_t Pos = 0;
    std::int32_t Char = 0;
    int ClosedRuns = 0;
    bool RunBefore = false;
    for (const clsWord& Word : Words) {
        const std::string& Text = Word.sWord();
        FUZZ_REQUIRE(!Text.empty());
        FUZZ_REQUIRE(Line.substr(Pos, Text.size()) == Text);
        FUZZ_REQUIRE(Word.lBegin() == Char);
        FUZZ_REQUIRE(Word.lEnd() == Word.lBegin() + Characters(Text) - 1);
        const bool Run = !IsSeparator(Text);
        if (Run) {
            FUZZ_REQUIRE(Text.find_first_of(" .") == std::string::npos);
            FUZZ_REQUIRE(!RunBefore);
        } else if (RunBefore) {
            ++ClosedRuns;
        }
        RunBefore = Run;
        Pos += Text.size();
        Char = Word.lEnd() + 1;
    }
    FUZZ_REQUIRE(Pos == Line.size());
    FUZZ_REQUIRE(Char == Characters(Line));
    return Char + ClosedRuns;
}

void RequireSkipped(const std::vector<clsWord>& All, std::string_view Skip,
                    const std::vector<clsWord>& Words) {
    std::vector<clsWord> Kept;
    for (const clsWord& Word : All) {
        if (Skip == KeepAll || Word.sWord() != Skip) {
            Kept.push_back(Word);
        }
    }
    FUZZ_REQUIRE(SameWords(Words, Kept));
    for (std::size_t i = 0; i < Words.size(); ++i) {
        const clsWord& Word = Words[i];
        FUZZ_REQUIRE(Word.lEnd() == Word.lBegin() + Characters(Word.sWord()) - 1);
        FUZZ_REQUIRE(i == 0 || Word.lBegin() > Words[i - 1].lEnd());
        FUZZ_REQUIRE(Skip == KeepAll || Word.sWord() != Skip);
    }
}

// The file form against the list form: each line of a file's bytes, split
// as the reader splits it, gives the words that SplitWords gives for the line
// decoded, at the same positions and in as many turns; a line of spaces only
// takes none. The lines and their line ends make up the whole text.
class FileLineCheck {
public:
    explicit FileLineCheck(std::string_view Text) : m_Text(Text), m_Next(Text.data()) {}
    ~FileLineCheck() { FUZZ_REQUIRE(m_Next == m_Text.data() + m_Text.size()); }

    void Word(std::string_view Text, std::size_t Begin, std::size_t End) {
        clsWord Found;
        Found.lBegin(static_cast<std::int32_t>(Begin));
        Found.lEnd(static_cast<std::int32_t>(End));
        Found.sWord(modCp1252::Decode(std::string(Text)));
        m_Words.push_back(Found);
    }

    void EndLine(std::string_view Line) {
        const int LineTurns = Turns;
        FUZZ_REQUIRE(Line.data() == m_Next);
        FUZZ_REQUIRE(Line.find_first_of("\r\n") == std::string_view::npos);
        Turns = 0;
        const std::vector<clsWord> Expected =
            SplitWords(modCp1252::Decode(std::string(Line)), KeepAll);
        const bool Blank = Line.find_first_not_of(' ') == std::string_view::npos;
        FUZZ_REQUIRE(LineTurns == (Blank ? 0 : Turns));
        FUZZ_REQUIRE(SameWords(m_Words, Expected));
        m_Words.clear();
        Turns = 0;
        // The line end: CR LF, or a lone CR or LF, or none at the very end.
        const char* const End = m_Text.data() + m_Text.size();
        m_Next = Line.data() + Line.size();
        if (m_Next < End) {
            m_Next += *m_Next == '\r' && m_Next + 1 < End && m_Next[1] == '\n' ? 2 : 1;
        }
    }

private:
    std::string_view m_Text;
    const char* m_Next;
    std::vector<clsWord> m_Words;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    std::string_view Skip = KeepAll;
    if (!Input.empty()) {
        const unsigned Mode = static_cast<unsigned char>(Input[0]) % 4;
        Input.remove_prefix(1);
        if (Mode == 1) {
            Skip = " ";
        } else if (Mode == 2) {
            Skip = ".";
        } else if (Mode == 3 && !Input.empty()) {
            const std::size_t Length = static_cast<unsigned char>(Input[0]) % 4;
            Input.remove_prefix(1);
            Skip = Input.substr(0, Length);
            Input.remove_prefix(Skip.size());
        }
    }
    const std::string_view Line = Input;
    modPendingEvents::SetPendingEventsHook(&CountTurn);

    Turns = 0;
    const std::vector<clsWord> All = SplitWords(Line, KeepAll);
    FUZZ_REQUIRE(Turns == RequireTiling(Line, All));
    const int AllTurns = Turns;

    Turns = 0;
    const std::vector<clsWord> Words = SplitWords(Line, Skip);
    FUZZ_REQUIRE(Turns == AllTurns);
    RequireSkipped(All, Skip, Words);

    // Storage that held more words, and storage that held fewer.
    std::vector<clsWord> Reused = All;
    SplitWords(Line, Skip, Reused);
    FUZZ_REQUIRE(SameWords(Reused, Words));
    SplitWords(Line, KeepAll, Reused);
    FUZZ_REQUIRE(SameWords(Reused, All));

    Turns = 0;
    modWordSplitter::ForEachFileLine(Line, FileLineCheck(Line));

    modPendingEvents::SetPendingEventsHook(nullptr);
    return 0;
}
