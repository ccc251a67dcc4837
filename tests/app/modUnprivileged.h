// Permission checks of a QtTest program. Root may read and write anything, so
// a test run as root sets up the fault and runs one of its own functions again
// in a fresh process as user and group 65534.
#pragma once

#include <QString>

namespace modUnprivileged {

// The environment variable that hands the child the path set up for it.
inline constexpr const char* DeniedPathVariable = "SUNVANE_DENIED_PATH";

bool IsRoot();

// A folder that every user may enter and read, removed with its contents by
// the destructor of the returned object's owner: the caller keeps the path.
QString MakeWorldReadableFolder();

// Runs a copy of this test program, as user 65534 through setpriv, on
// Function alone, with DeniedPath in DeniedPathVariable. Gives true when the
// child passed; Output receives what it printed.
bool RunFunctionAsNobody(const QString& Function, const QString& DeniedPath, QString& Output);

} // namespace modUnprivileged
