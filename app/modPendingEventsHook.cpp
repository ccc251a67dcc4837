#include "modPendingEventsHook.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "modPendingEvents.h"

namespace modPendingEventsHook {

namespace {
constexpr qint64 IntervalMs = 20;
// The splitter calls once per character: reading the clock on every call
// would cost more than the splitting, so only every 256th call looks at it.
constexpr unsigned CallsPerClockCheck = 256;
} // namespace

void ProcessPendingEvents() {
    static QElapsedTimer SinceLast;
    static unsigned Calls = 0;
    if (++Calls % CallsPerClockCheck != 0) {
        return;
    }
    if (SinceLast.isValid() && SinceLast.elapsed() < IntervalMs) {
        return;
    }
    SinceLast.start();
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void Install() {
    modPendingEvents::SetPendingEventsHook(&ProcessPendingEvents);
}

} // namespace modPendingEventsHook
