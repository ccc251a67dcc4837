#include "modWordSplitter.h"

#include "modPendingEvents.h"
#include "modString.h"

namespace modWordSplitter {

namespace {

// Appends a word unless the filter drops it. Filtering as the words come gives
// the same collection as removing them afterwards, in one linear pass.
class WordSink {
public:
    WordSink(std::string_view sSkip, std::vector<clsWord>& Words)
        : m_Skip(sSkip), m_Filter(sSkip != KeepAll), m_Words(Words), m_Used(0) {}

    ~WordSink() { m_Words.resize(m_Used); }

    void Append(std::string_view Text, std::size_t Begin, std::size_t End) {
        if (Skipped(Text)) {
            return;
        }
        if (m_Used == m_Words.size()) {
            m_Words.emplace_back();
        }
        clsWord& Word = m_Words[m_Used++];
        Word.lBegin(static_cast<std::int32_t>(Begin));
        Word.lEnd(static_cast<std::int32_t>(End));
        Word.sWord(Text);
    }

private:
    // The reader skips one space: that case is compared without a call.
    bool Skipped(std::string_view Text) const {
        if (!m_Filter || Text.size() != m_Skip.size()) {
            return false;
        }
        return Text.size() == 1 ? Text[0] == m_Skip[0] : Text == m_Skip;
    }

    std::string_view m_Skip;
    bool m_Filter;
    std::vector<clsWord>& m_Words;
    std::size_t m_Used;
};

} // namespace

void SplitWords(std::string_view Line, std::string_view sSkip, std::vector<clsWord>& Words) {
    WordSink Sink(sSkip, Words);
    // Pos walks the bytes and Char the characters; a run opened at RunPos
    // (character RunChar) stays open until a separator closes it. Each pass of
    // the loop below is one turn of the scan.
    bool RunOpen = false;
    std::size_t RunPos = 0;
    std::size_t RunChar = 0;
    std::size_t Char = 0;
    const std::size_t Size = Line.size();
    for (std::size_t Pos = 0; Pos < Size;) {
        const auto Byte = static_cast<unsigned char>(Line[Pos]);
        // Both separators are ASCII: a character of two or more bytes never is one.
        if (Byte < 0x80 && IsSeparator(Line.substr(Pos, 1))) {
            if (RunOpen) {
                // This turn closes the run; the next examines the separator again.
                Sink.Append(Line.substr(RunPos, Pos - RunPos), RunChar, Char - 1);
                RunOpen = false;
            } else {
                Sink.Append(Line.substr(Pos, 1), Char, Char);
                ++Pos;
                ++Char;
            }
        } else {
            if (!RunOpen) {
                RunOpen = true;
                RunPos = Pos;
                RunChar = Char;
            }
            Pos += Byte < 0x80 ? 1 : modString::CharLength(Line, Pos);
            ++Char;
        }
        modPendingEvents::ProcessPendingEvents();
    }
    if (RunOpen) {
        Sink.Append(Line.substr(RunPos), RunChar, Char - 1);
    }
}

std::vector<clsWord> SplitWords(std::string_view Line, std::string_view sSkip) {
    std::vector<clsWord> Words;
    SplitWords(Line, sSkip, Words);
    return Words;
}

} // namespace modWordSplitter
