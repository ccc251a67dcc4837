// Cuts a line into words for the .lgt reader. The space and the point separate
// words and are each a word of their own; every other character (tab, quote,
// minus, letters, digits) is a word character.
//
// The scan comes in two forms. ForEachWord (one line) and ForEachFileLine
// (every line of a file's bytes) hand each word to a sink as they find it and
// keep nothing, so that a line of millions of words costs no memory;
// SplitWords collects the words of one line.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "clsWord.h"
#include "modPendingEvents.h"
#include "modString.h"

namespace modWordSplitter {

// The sSkip that removes no word at all.
inline constexpr std::string_view KeepAll = "-1";

// True for exactly " " and exactly ".", false for every other text.
inline bool IsSeparator(std::string_view Text) {
    return Text.size() == 1 && (Text[0] == ' ' || Text[0] == '.');
}

namespace Detail {

enum ByteClass : unsigned char { WordByte, SeparatorByte, LineEndByte };

// One look-up per byte tells the scan all it needs.
inline constexpr std::array<ByteClass, 256> ByteClasses = [] {
    std::array<ByteClass, 256> Classes{};
    Classes[' '] = SeparatorByte;
    Classes['.'] = SeparatorByte;
    Classes['\r'] = LineEndByte;
    Classes['\n'] = LineEndByte;
    return Classes;
}();

// Finds where the runs of word bytes on file lines end (at a space, a point,
// a CR or an LF), 64 bytes at a time: each block's bytes are classified at
// once, into one bit each, and finding a run's end is then a count of zero
// bits, not a loop over its bytes whose exit mispredicts.
class RunEnds {
public:
    explicit RunEnds(std::string_view Text) : m_Text(Text) {}

    // The first position from Pos on that ends a run, or the end of Text.
    std::size_t From(std::size_t Pos) {
        const std::size_t Size = m_Text.size();
        while (Pos < Size) {
            if (Pos >= m_BlockEnd) {
                Load(Pos);
            }
            const std::uint64_t Bits = m_Mask >> (Pos - m_Block);
            if (Bits != 0) {
                return std::min(Pos + static_cast<std::size_t>(std::countr_zero(Bits)), Size);
            }
            Pos = m_BlockEnd;
        }
        return Size;
    }

private:
    // 0x80 in each byte of Eight that ends a run, 0 in the others; exact for
    // every byte, so the bytes can be packed into bits.
    static std::uint64_t EndBytes(std::uint64_t Eight) {
        constexpr std::uint64_t Ones = 0x0101010101010101u;
        constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Fu;
        const auto ZeroBytes = [](std::uint64_t Word) {
            return ~(((Word & Low7) + Low7) | Word | Low7);
        };
        return ZeroBytes(Eight ^ (Ones * ' ')) | ZeroBytes(Eight ^ (Ones * '.')) |
               ZeroBytes(Eight ^ (Ones * '\r')) | ZeroBytes(Eight ^ (Ones * '\n'));
    }

    void Load(std::size_t At) {
        m_Block = At;
        m_BlockEnd = At + 64;
        const std::size_t Size = m_Text.size();
        const char* Bytes = m_Text.data() + At;
        m_Mask = 0;
        if (At + 64 <= Size) {
#if defined(__SSE2__)
            // Sixteen bytes a step where the processor has it (every x86-64).
            const __m128i Space = _mm_set1_epi8(' ');
            const __m128i Point = _mm_set1_epi8('.');
            const __m128i Cr = _mm_set1_epi8('\r');
            const __m128i Lf = _mm_set1_epi8('\n');
            for (unsigned Group = 0; Group < 4; ++Group) {
                const __m128i Sixteen =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(Bytes + 16 * Group));
                const __m128i Ends = _mm_or_si128(
                    _mm_or_si128(_mm_cmpeq_epi8(Sixteen, Space), _mm_cmpeq_epi8(Sixteen, Point)),
                    _mm_or_si128(_mm_cmpeq_epi8(Sixteen, Cr), _mm_cmpeq_epi8(Sixteen, Lf)));
                const auto Bits = static_cast<std::uint32_t>(_mm_movemask_epi8(Ends));
                m_Mask |= std::uint64_t{Bits} << (16 * Group);
            }
#else
            for (unsigned Group = 0; Group < 8; ++Group) {
                std::uint64_t Eight;
                std::memcpy(&Eight, Bytes + 8 * Group, 8);
                if constexpr (std::endian::native == std::endian::big) {
                    Eight = __builtin_bswap64(Eight);
                }
                // The eight marks, one a byte, become eight bits in order.
                const std::uint64_t Packed = ((EndBytes(Eight) >> 7) * 0x0102040810204080u) >> 56;
                m_Mask |= Packed << (8 * Group);
            }
#endif
            return;
        }
        // The last block: what lies past the end ends every run.
        const std::size_t Left = Size - At;
        for (std::size_t i = 0; i < Left; ++i) {
            if (ByteClasses[static_cast<unsigned char>(Bytes[i])] != WordByte) {
                m_Mask |= std::uint64_t{1} << i;
            }
        }
        m_Mask |= ~std::uint64_t{0} << Left;
    }

    std::string_view m_Text;
    std::size_t m_Block = 0;
    std::size_t m_BlockEnd = 0;
    std::uint64_t m_Mask = 0;
};

// The scan of one UTF-8 line: Sink(Word, Begin, End) for every word,
// separators included, with the positions of its first and last character.
// Each turn of the scan calls ProcessPendingEvents.
template <class SinkType> void ScanLine(std::string_view Text, SinkType& Sink) {
    const std::size_t Size = Text.size();
    std::size_t Pos = 0;
    std::size_t Char = 0;
    while (Pos < Size) {
        if (ByteClasses[static_cast<unsigned char>(Text[Pos])] != SeparatorByte) {
            // A run: one turn for each of its characters, and one more after
            // it is appended when a separator closes it.
            const std::size_t RunPos = Pos;
            const std::size_t RunChar = Char;
            do {
                const auto Lead = static_cast<unsigned char>(Text[Pos]);
                Pos += Lead < 0x80 ? 1 : modString::CharLength(Text, Pos);
                ++Char;
            } while (Pos < Size &&
                     ByteClasses[static_cast<unsigned char>(Text[Pos])] != SeparatorByte);
            modPendingEvents::ProcessPendingEvents(Char - RunChar);
            Sink(Text.substr(RunPos, Pos - RunPos), RunChar, Char - 1);
            if (Pos < Size) {
                modPendingEvents::ProcessPendingEvents();
            }
        } else {
            Sink(Text.substr(Pos, 1), Char, Char);
            modPendingEvents::ProcessPendingEvents();
            ++Pos;
            ++Char;
        }
    }
}

// The scan of every line of Text, as a file holds them: one byte per
// character, CR LF, a lone CR and a lone LF each ending a line. The line
// ends are found in the same pass as the words.
template <bool Turns, class SinkType> void ScanFileLines(std::string_view Text, SinkType& Sink) {
    const auto Turn = [](std::size_t Times) {
        if constexpr (Turns) {
            modPendingEvents::ProcessPendingEvents(Times);
        }
    };
    const auto ClassAt = [&Text](std::size_t Pos) {
        return ByteClasses[static_cast<unsigned char>(Text[Pos])];
    };
    // Positions are always inside Text: no substr checks on every word.
    const auto Part = [&Text](std::size_t Pos, std::size_t Length) {
        return std::string_view(Text.data() + Pos, Length);
    };
    RunEnds Ends(Text);
    const std::size_t Size = Text.size();
    std::size_t Pos = 0;
    while (Pos < Size) {
        const std::size_t Start = Pos;
        // The reader passes over a line of spaces unsplit: its turns are owed
        // until a word character shows that the line is not blank.
        while (Pos < Size && Text[Pos] == ' ') {
            Sink.Word(Part(Pos, 1), Pos - Start, Pos - Start);
            ++Pos;
        }
        if (Pos < Size && ClassAt(Pos) != LineEndByte) {
            Turn(Pos - Start);
        }
        while (Pos < Size) {
            const ByteClass Class = ClassAt(Pos);
            if (Class == WordByte) {
                const std::size_t RunPos = Pos;
                Pos = Ends.From(Pos);
                Turn(Pos - RunPos);
                Sink.Word(Part(RunPos, Pos - RunPos), RunPos - Start, Pos - 1 - Start);
                if (Pos < Size && ClassAt(Pos) == SeparatorByte) {
                    // The separator closes the run in one turn and is a
                    // word of its own in the next.
                    Turn(1);
                    Sink.Word(Part(Pos, 1), Pos - Start, Pos - Start);
                    Turn(1);
                    ++Pos;
                }
            } else if (Class == LineEndByte) {
                break;
            } else {
                Sink.Word(Part(Pos, 1), Pos - Start, Pos - Start);
                Turn(1);
                ++Pos;
            }
        }
        Sink.EndLine(Part(Start, Pos - Start));
        if (Pos < Size) {
            const bool CrLf = Text[Pos] == '\r' && Pos + 1 < Size && Text[Pos + 1] == '\n';
            Pos += CrLf ? 2 : 1;
        }
    }
}

} // namespace Detail

// Hands the words of Line to Sink(std::string_view Word, std::size_t Begin,
// std::size_t End) in line order, every space and point word included, with
// the positions of the word's first and last character counted in characters
// from 0. One turn of the scan per character examined, and one more for each
// separator that closes a run; each turn lets the window handle its pending
// events once.
template <class SinkType> void ForEachWord(std::string_view Line, SinkType&& Sink) {
    Detail::ScanLine(Line, Sink);
}

// The same for every line of Text as a file holds it, in one pass: one byte
// per character (the file's code page), and CR LF, a lone CR and a lone LF
// each end a line; a last line may have no line end. Sink.Word(Word, Begin,
// End) gets the words of a line, positions counted in bytes from the line's
// start, then Sink.EndLine(Line) the line itself, without its line end. A
// line of spaces only takes no turn, since the reader passes it over. With
// Turns false no pending events are handled, for a second look at a line
// already scanned.
template <bool Turns = true, class SinkType>
void ForEachFileLine(std::string_view Text, SinkType&& Sink) {
    Detail::ScanFileLines<Turns>(Text, Sink);
}

// The words of Line in line order, without those whose text equals sSkip
// (exact comparison); with sSkip "-1" none is removed. The scan is
// ForEachWord's.
std::vector<clsWord> SplitWords(std::string_view Line, std::string_view sSkip);

// The same, filling Words (cleared first) so that a caller that splits many
// lines reuses its storage.
void SplitWords(std::string_view Line, std::string_view sSkip, std::vector<clsWord>& Words);

} // namespace modWordSplitter
