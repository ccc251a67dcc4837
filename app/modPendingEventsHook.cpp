#include "modPendingEventsHook.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "modPendingEvents.h"

namespace modPendingEventsHook {

namespace {
constexpr qint64 IntervalMs = 20;
} // namespace

void ProcessPendingEvents() {
    static QElapsedTimer SinceLast;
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
