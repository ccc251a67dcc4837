// The .lgt reader, writer and word splitter on the default file and on large
// generated files. The reader's goals: at least twice the speed of wc -w on
// the 16 MB file (bench/reader_ratio.sh measures both in one run), and time
// that grows linearly with the size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <stdlib.h>
#include <string>

#include "KeyLineFile.h"
#include "clsLightingSet.h"
#include "modWordSplitter.h"

namespace {

// A decimal megabyte, so the argument 16 below means 16,000,000 bytes.
constexpr std::size_t MB = 1000 * 1000;

// A folder for the generated files, removed when the program ends.
class BenchFolder {
public:
    BenchFolder() {
        std::string Template =
            (std::filesystem::temp_directory_path() / "sunvane-bench-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so Template holds the real folder name only after
        // this call.
        if (mkdtemp(Template.data()) == nullptr) {
            throw std::runtime_error("cannot create " + Template);
        }
        m_Path = Template;
    }
    ~BenchFolder() {
        // With an error code to fill, remove_all reports a failure there instead of throwing,
        // which must not happen in a destructor.
        std::error_code Ignored;
        std::filesystem::remove_all(m_Path, Ignored);
    }
    std::string operator/(const std::string& Name) const { return m_Path + "/" + Name; }

private:
    std::string m_Path;
};

const BenchFolder& Folder() {
    // Made at the first call and shared by every benchmark, so a file name used twice would mean
    // the same file.
    static const BenchFolder Instance;
    return Instance;
}

std::string SaveFile(const std::string& Name, const std::string& Bytes) {
    const std::string Path = Folder() / Name;
    // The temporary stream closes at the end of this statement, so the bytes have left its buffer
    // before a benchmark opens the path.
    std::ofstream(Path, std::ios::binary) << Bytes;
    return Path;
}

// One key line of a million values.
std::string MillionWordLine() {
    std::string Text = "suncolor";
    for (int n = 0; n < 1000000; ++n) {
        Text += " 1";
        // The words run from 10 to 19 and repeat. Each takes three bytes with its space, so the
        // whole line has 8 + 3,000,000 + 2 = 3,000,010 bytes.
        Text += static_cast<char>('0' + n % 10);
    }
    return Text + "\r\n";
}

// The timed loop shared by the read benchmarks. Each pass opens and reads the file again into the
// same set, so disk access or the system's file cache is part of the time. Bytes must be the
// file's length, as the reported speed is worked out from it.
void ReadFile(benchmark::State& State, const std::string& Path, std::size_t Bytes) {
    clsLightingSet Set;
    Set.sFilePath(Path);
    for (auto _ : State) {
        const FileResult Result = Set.ReadLightFile();
        if (!Result) {
            State.SkipWithError(Result.Message().c_str());
            return;
        }
        // Keeps the compiler from treating the result of the read as unused.
        benchmark::DoNotOptimize(Set.Slot(0));
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Bytes));
}

// Writes a new set's defaults once, outside the timed loop, and then times reading them back.
void BM_ReadDefaultFile(benchmark::State& State) {
    clsLightingSet Written;
    Written.sFilePath(Folder() / "Dawn.lgt");
    if (!Written.WriteLightFile()) {
        State.SkipWithError("cannot write the default file");
        return;
    }
    // The byte count only scales the reported speed; the read does not use it.
    ReadFile(State, Folder() / "Dawn.lgt", 302);
}
BENCHMARK(BM_ReadDefaultFile);

// Includes flushing the file to the disk, as every save does.
void BM_WriteDefaultSet(benchmark::State& State) {
    clsLightingSet Set;
    Set.sFilePath(Folder() / "Written.lgt");
    for (auto _ : State) {
        const FileResult Result = Set.WriteLightFile();
        if (!Result) {
            State.SkipWithError(Result.Message().c_str());
            return;
        }
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * 302));
}
BENCHMARK(BM_WriteDefaultSet)->Unit(benchmark::kMicrosecond);

void BM_SplitWords1MB(benchmark::State& State) {
    std::string Line = KeyLineFile::Text(MB);
    for (char& c : Line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    std::vector<clsWord> Words;
    for (auto _ : State) {
        modWordSplitter::SplitWords(Line, " ", Words);
        benchmark::DoNotOptimize(Words.data());
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Line.size()));
}
BENCHMARK(BM_SplitWords1MB)->Unit(benchmark::kMillisecond);

void BM_ReadKeyLines(benchmark::State& State) {
    const std::size_t Size = static_cast<std::size_t>(State.range(0)) * MB;
    const std::string Text = KeyLineFile::Text(Size);
    const std::string Path = SaveFile("keys-" + std::to_string(State.range(0)) + ".lgt", Text);
    ReadFile(State, Path, Text.size());
}
BENCHMARK(BM_ReadKeyLines)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// Puts all the words on a single line, the opposite of the many short lines above, so a cost that
// grows with line length shows up here.
void BM_ReadMillionWordLine(benchmark::State& State) {
    const std::string Text = MillionWordLine();
    ReadFile(State, SaveFile("words.lgt", Text), Text.size());
}
BENCHMARK(BM_ReadMillionWordLine)->Unit(benchmark::kMillisecond);

} // namespace
