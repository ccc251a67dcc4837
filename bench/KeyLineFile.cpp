/*
 * Builds the text from a line counter alone, with nothing random, so equal sizes give equal bytes.
 */
#include "KeyLineFile.h"

#include <cstdio>

namespace KeyLineFile {

std::string Text(std::size_t Size) {
    static const char* const Keys[] = {"suncolor",       "sunspecular",
                                       "ambientcolor",   "terrainambientcolor",
                                       "suninclination", "sunrotation"};
    std::string Text = "\\\\lighting set file\r\n\r\nLightingSet \"Generated set\"\r\n\r\n";
    char Line[128];
    // Size is tested only before a line is added, so the last line may carry the text past it.
    for (unsigned n = 0; Text.size() < Size; ++n) {
        const unsigned k = n % 6;
        const int Values = k < 4 ? 3 : 1;
        int Used = std::snprintf(Line, sizeof Line, " %s", Keys[k]);
        for (int v = 0; v < Values; ++v) {
            // For n = 1 the line reads sunspecular 1.007919 2.007920 3.007921.
            Used += std::snprintf(Line + Used, sizeof Line - Used, " %u.%06u", (n + v) % 256,
                                  (n * 7919 + v) % 1000000);
        }
        Text.append(Line, static_cast<std::size_t>(Used)).append("\r\n\r\n");
    }
    return Text;
}

} // namespace KeyLineFile
