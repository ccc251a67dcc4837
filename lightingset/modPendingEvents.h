// A process-wide hook through which the word splitter lets the window handle
// its pending events in the middle of a long read. Without a window nobody
// installs it and the call does nothing.
#pragma once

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

} // namespace modPendingEvents
