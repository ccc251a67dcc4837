// Replaces the content of a file so that a failure at any point leaves the old
// file exactly as it was: the bytes go to a new file in the same folder, which
// is flushed to the disk and then renamed over the target.
#pragma once

#include <string>
#include <string_view>

#include "FileResult.h"

namespace modSafeSave {

// Writes Bytes to the file Path. An existing target keeps its permission bits
// (and, where allowed, its owner); a symbolic link stays and the file that it
// points to is replaced. A target that may not be written, a target that is a
// folder and a folder that does not exist or may not be written fail. On
// failure no temporary file is left and the message reads
// "Cannot save <Path>: <reason>".
FileResult SaveFile(const std::string& Path, std::string_view Bytes);

// For tests that stop the program between the two steps of a save: Hook is
// called once the temporary file is written and flushed, just before it is
// renamed over the target. nullptr, the default, calls nothing.
using Hook = void (*)();
void SetBeforeRenameHook(Hook hook);

} // namespace modSafeSave
