// Cuts a line into words for the .lgt reader. The space and the point separate
// words and are each a word of their own; every other character (tab, quote,
// minus, letters, digits) is a word character.
#pragma once

#include <string_view>
#include <vector>

#include "clsWord.h"

namespace modWordSplitter {

// The sSkip that removes no word at all.
inline constexpr std::string_view KeepAll = "-1";

// True for exactly " " and exactly ".", false for every other text.
inline bool IsSeparator(std::string_view Text) {
    return Text.size() == 1 && (Text[0] == ' ' || Text[0] == '.');
}

// The words of Line in line order, without those whose text equals sSkip
// (exact comparison); with sSkip "-1" none is removed. One turn of the scan per
// character examined, and one more for each separator that closes a run; each
// turn lets the window handle its pending events once.
std::vector<clsWord> SplitWords(std::string_view Line, std::string_view sSkip);

// The same, filling Words (cleared first) so that a caller that splits many
// lines reuses its storage.
void SplitWords(std::string_view Line, std::string_view sSkip, std::vector<clsWord>& Words);

} // namespace modWordSplitter
