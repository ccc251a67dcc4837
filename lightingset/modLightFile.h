// The .lgt file format: the fifteen lines that the writer produces, the
// handling of one line by the reader, and reading a whole file from disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "FileResult.h"
#include "clsWord.h"

class clsLightingSet;

namespace modLightFile {

// No lighting set comes near this size; a larger file is refused unread.
inline constexpr std::size_t MaxFileSize = std::size_t{64} * 1024 * 1024;

// The name of the file that Path names, without its folder, as the file
// system stores it: on this platform the last component of the path.
std::string StoredFileName(const std::string& Path);

// The whole file for Set, with SetName on its set-name line, as UTF-8 text:
// fifteen lines, each ended by CR LF, every value written as the value rules
// leave its slot's text (the slots themselves are not changed).
std::string LightFileText(const clsLightingSet& Set, const std::string& SetName);

// Reads the whole file Path into Bytes. Fails, with a message that names the
// path and the reason, when the file cannot be opened or read, is a folder or
// is larger than MaxFileSize.
FileResult ReadWholeFile(const std::string& Path, std::string& Bytes);

// Takes the next line off the front of Text into Line: CR LF, a lone LF and a
// lone CR each end a line, and a last line may have no line end. False when
// Text is used up.
bool NextLine(std::string_view& Text, std::string_view& Line);

// Reads one line of a .lgt file into Set: the set name from a "LightingSet"
// line, values from a key line; any other line is passed over. Words is
// working storage, reused from line to line.
void ReadLightLine(clsLightingSet& Set, std::string_view Line, std::vector<clsWord>& Words);

} // namespace modLightFile
