// The .lgt file format: the fifteen lines that the writer produces, the
// reading of a file's lines into a set, and reading a whole file from disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "FileResult.h"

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
// path and the reason, when the file cannot be opened or read, is no regular
// file (a folder, a pipe, a device), is larger than MaxFileSize, or there is
// not enough memory for it. Never waits for a writer.
FileResult ReadWholeFile(const std::string& Path, std::string& Bytes);

// The failure of a read of Path for which there is not enough memory.
FileResult NotEnoughMemory(const std::string& Path);

// The most room in bytes that a set name read from Bytes can take once
// decoded, so that a reader can make that room before it changes anything.
std::size_t SetNameRoom(std::string_view Bytes);

// Reads the bytes of a .lgt file into Set line by line: the set name from a
// "LightingSet" line, values from a key line; any other line is passed over.
// CR LF, a lone LF and a lone CR each end a line, and a last line may have no
// line end. Nothing is kept per line or per word; the scan lets the window
// handle its pending events as the word splitter does.
void ReadLightText(clsLightingSet& Set, std::string_view Bytes);

} // namespace modLightFile
