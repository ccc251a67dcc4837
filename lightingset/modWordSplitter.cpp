#include "modWordSplitter.h"

namespace modWordSplitter {

namespace {

// Appends a word unless the filter drops it. Filtering as the words come gives
// the same collection as removing them afterwards, in one linear pass.
class WordSink {
public:
    WordSink(std::string_view sSkip, std::vector<clsWord>& Words)
        : m_Skip(sSkip), m_Filter(sSkip != KeepAll), m_Words(Words), m_Used(0) {}

    ~WordSink() { m_Words.resize(m_Used); }

    void operator()(std::string_view Text, std::size_t Begin, std::size_t End) {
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
    ForEachWord(Line, Sink);
}

std::vector<clsWord> SplitWords(std::string_view Line, std::string_view sSkip) {
    std::vector<clsWord> Words;
    SplitWords(Line, sSkip, Words);
    return Words;
}

} // namespace modWordSplitter
