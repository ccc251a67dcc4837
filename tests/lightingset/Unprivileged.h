// Permission checks must run as an ordinary user: root may write anything.
#pragma once

#include <functional>
#include <string>

// The user and group that the checks run as.
inline constexpr unsigned NobodyId = 65534;

// Runs Check in a forked child, as the same user, and gives back what Check
// returned: the empty text when it passed, otherwise what went wrong. For
// checks that change the process (resource limits, signals).
std::string RunInChild(const std::function<std::string()>& Check);

// Runs Check in a forked child that has dropped to NobodyId (when the test
// runs as root) and gives back what Check returned: the empty text when it
// passed, otherwise what went wrong. A child that could not drop its
// privileges, or died, gives a description of that.
std::string RunUnprivileged(const std::function<std::string()>& Check);

// RunUnprivileged, but first makes sure that the fault is in place: opening
// Path with Flags must fail with EACCES, or the outcome says that it did not
// and Check is not run.
std::string RunWhereDenied(const std::string& Path, int Flags,
                           const std::function<std::string()>& Check);
