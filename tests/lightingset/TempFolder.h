// A fresh folder for one test, removed with everything in it at the end, and
// small helpers to put files into it and look at them.
#pragma once

#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    // Path of Name inside the folder.
    std::string operator/(const std::string& Name) const { return m_Path + "/" + Name; }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const;

private:
    std::string m_Path;
};

// The bytes of the file at Path; fails the test when it cannot be read.
std::string FileBytes(const std::string& Path);
// Creates or replaces the file at Path with Bytes.
void PutFile(const std::string& Path, const std::string& Bytes);
