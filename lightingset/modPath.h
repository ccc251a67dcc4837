// The two parts of a path: the folder and the name of the file in it. Paths
// are UTF-8 texts with "/" between their components.
#pragma once

#include <string>

namespace modPath {

// The folder part of Path: "." for a bare name, "/" for a file in the root.
std::string FolderOf(const std::string& Path);

// The name of the file without its folder: the last component of Path.
std::string NameOf(const std::string& Path);

} // namespace modPath
