/*
 * Gives each test its own directory under the system's temporary path, with helpers that read and
 * write files byte for byte. The constructor creates the directory and keeps its path, and the
 * destructor restores access rights before it removes the tree. FileBytes and PutFile report
 * trouble through GoogleTest, so they belong inside a running test.
 */
#include "TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

TempFolder::TempFolder() {
    std::string Template =
        (std::filesystem::temp_directory_path() / "sunvane-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs the writable buffer, and Template holds
    // the real path afterwards.
    if (mkdtemp(Template.data()) == nullptr) {
        throw std::runtime_error("cannot create a folder for the test in " + Template);
    }
    m_Path = Template;
}

TempFolder::~TempFolder() {
    std::error_code Ignored;
    // Folders that a test made read-only must become writable to be removed.
    std::filesystem::permissions(m_Path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, Ignored);
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(m_Path, Ignored)) {
        // Symlinks are left out because permissions follows them and would change a target outside
        // the folder. The iterator descends only on its next step, after the folder has become
        // readable.
        if (Entry.is_directory(Ignored) && !Entry.is_symlink(Ignored)) {
            std::filesystem::permissions(Entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, Ignored);
        }
    }
    std::filesystem::remove_all(m_Path, Ignored);
}

std::vector<std::string> TempFolder::Names() const {
    std::vector<std::string> Found;
    for (const auto& Entry : std::filesystem::directory_iterator(m_Path)) {
        Found.push_back(Entry.path().filename().string());
    }
    // Directory iteration has no fixed order; sorting lets tests compare the whole list.
    std::sort(Found.begin(), Found.end());
    return Found;
}

std::string FileBytes(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    EXPECT_TRUE(In.good()) << "cannot read " << Path;
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

void PutFile(const std::string& Path, const std::string& Bytes) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out << Bytes;
    // A failed ASSERT_TRUE returns from PutFile alone; the calling test goes on.
    ASSERT_TRUE(Out.good()) << "cannot write " << Path;
}
