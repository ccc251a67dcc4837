// read_peak: the peak memory of one read, for bench/reader_ratio.sh.
//   read_peak keys SIZE PATH   writes the benchmark's key lines, SIZE bytes, to PATH
//   read_peak read PATH        reads PATH into a new document and prints
//                              "<file bytes> <peak before> <peak after>", the
//                              peak resident sizes (VmHWM) in bytes
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "KeyLineFile.h"
#include "clsLightingSet.h"

namespace {

std::size_t PeakResident() {
    std::ifstream Status("/proc/self/status");
    std::string Line;
    while (std::getline(Status, Line)) {
        if (Line.rfind("VmHWM:", 0) == 0) {
            return std::strtoull(Line.c_str() + 6, nullptr, 10) * 1024;
        }
    }
    return 0;
}

int Usage() {
    std::fprintf(stderr, "usage: read_peak keys SIZE PATH | read_peak read PATH\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "keys") {
        std::ofstream(argv[3], std::ios::binary)
            << KeyLineFile::Text(std::strtoull(argv[2], nullptr, 10));
        return 0;
    }
    if (argc != 3 || std::string(argv[1]) != "read") {
        return Usage();
    }
    clsLightingSet Set;
    Set.sFilePath(argv[2]);
    const std::size_t Before = PeakResident();
    const FileResult Read = Set.ReadLightFile();
    if (!Read) {
        std::fprintf(stderr, "%s\n", Read.Message().c_str());
        return 1;
    }
    std::ifstream File(argv[2], std::ios::binary | std::ios::ate);
    std::printf("%lld %zu %zu\n", static_cast<long long>(File.tellg()), Before, PeakResident());
    return 0;
}
