// A process-wide hook through which the word splitter lets the window handle
// its pending events in the middle of a long read. Without a window nobody
// installs it and the call does nothing.
#pragma once

#include <cstddef>

namespace modPendingEvents {

// Turns is the number of turns of the scan that the call stands for: a run of
// word characters is handed over in one call rather than one per character.
using Hook = void (*)(std::size_t Turns);

namespace Detail {
// The installed hook, or nullptr. Read inline so that the call costs one load
// and one branch when no hook is installed.
extern Hook InstalledHook;
} // namespace Detail

// Installs Hook; nullptr uninstalls it.
void SetPendingEventsHook(Hook hook);

// Lets the installed hook, if any, handle the pending events for Times
// turns of the scan (one by default) in one call.
inline void ProcessPendingEvents(std::size_t Times = 1) {
    if (const Hook Installed = Detail::InstalledHook; Installed != nullptr && Times > 0) {
        Installed(Times);
    }
}

} // namespace modPendingEvents
