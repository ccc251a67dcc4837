// A process-wide hook through which the word splitter lets the window handle
// its pending events in the middle of a long read. Without a window nobody
// installs it and the call does nothing.
#pragma once

#include <cstddef>

namespace modPendingEvents {

using Hook = void (*)();

namespace Detail {
// The installed hook, or nullptr. Read inline so that the call costs one load
// and one branch when no hook is installed.
extern Hook InstalledHook;
} // namespace Detail

// Installs Hook; nullptr uninstalls it.
void SetPendingEventsHook(Hook hook);

// Calls the installed hook, if any.
inline void ProcessPendingEvents() {
    if (const Hook Installed = Detail::InstalledHook; Installed != nullptr) {
        Installed();
    }
}

// The same as Times calls of ProcessPendingEvents() in a row, at the cost of
// one when no hook is installed.
inline void ProcessPendingEvents(std::size_t Times) {
    for (; Times > 0; --Times) {
        const Hook Installed = Detail::InstalledHook;
        if (Installed == nullptr) {
            return;
        }
        Installed();
    }
}

} // namespace modPendingEvents
