// Runs a fuzz target's check over the files named on the command line, and
// over every file in the folders named there, in name order: the seed corpus
// replay for a build without libFuzzer. A name that is neither, or nothing to
// replay at all, is a failure, so that a wrong path cannot pass unnoticed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> Inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path Name = argv[i];
        if (fs::is_directory(Name)) {
            std::vector<fs::path> InFolder;
            for (const fs::directory_entry& Entry : fs::directory_iterator(Name)) {
                if (Entry.is_regular_file()) {
                    InFolder.push_back(Entry.path());
                }
            }
            std::sort(InFolder.begin(), InFolder.end());
            Inputs.insert(Inputs.end(), InFolder.begin(), InFolder.end());
        } else if (fs::is_regular_file(Name)) {
            Inputs.push_back(Name);
        } else {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 1;
        }
    }
    if (Inputs.empty()) {
        std::fprintf(stderr, "nothing to replay\n");
        return 1;
    }
    for (const fs::path& Input : Inputs) {
        std::ifstream File(Input, std::ios::binary);
        const std::string Bytes{std::istreambuf_iterator<char>(File), {}};
        if (!File.good() && !File.eof()) {
            std::fprintf(stderr, "%s: cannot be read\n", Input.c_str());
            return 1;
        }
        std::fprintf(stderr, "%s\n", Input.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size());
    }
    std::printf("replayed %zu inputs\n", Inputs.size());
    return 0;
}
