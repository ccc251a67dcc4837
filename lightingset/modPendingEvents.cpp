/*
 * Stores a single hook pointer, so setting one replaces the one before.
 */
#include "modPendingEvents.h"

namespace modPendingEvents {

namespace Detail {
Hook InstalledHook = nullptr;
} // namespace Detail

void SetPendingEventsHook(Hook hook) {
    Detail::InstalledHook = hook;
}

} // namespace modPendingEvents
