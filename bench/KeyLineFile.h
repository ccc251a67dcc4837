// The large .lgt text of the reader's benchmark, shared by the benchmark and
// by read_peak, so that bench/reader_ratio.sh times the same bytes.
#pragma once

#include <cstddef>
#include <string>

namespace KeyLineFile {

// A header and set-name line, then key lines of every kind with changing
// values, as a writer would lay them out, until the text is Size bytes long.
std::string Text(std::size_t Size);

} // namespace KeyLineFile
