// Lets the window repaint while a long file read is under way.
#pragma once

namespace modPendingEventsHook {

// Gives the lighting-set library a pending-events hook that runs Qt's queued
// events, timers and paints, but holds back keyboard and mouse input until the
// read has ended: no command or edit can run in the middle of a read. The real
// work happens at most every 20 ms; the calls in between only count, and look
// at the clock now and then.
void Install();

// The hook itself.
void ProcessPendingEvents();

} // namespace modPendingEventsHook
