// One word of a text line: its text and the positions of its first and last
// character in the line, counted in characters from 0. Only the word splitter
// creates and fills words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class clsWord {
public:
    std::int32_t lEnd() const { return m_End; }
    void lEnd(std::int32_t End) { m_End = End; }

    std::int32_t lBegin() const { return m_Begin; }
    void lBegin(std::int32_t Begin) { m_Begin = Begin; }

    const std::string& sWord() const { return m_Word; }
    void sWord(std::string_view Word) { m_Word.assign(Word); }

private:
    std::int32_t m_Begin = 0;
    std::int32_t m_End = 0;
    std::string m_Word;
};
