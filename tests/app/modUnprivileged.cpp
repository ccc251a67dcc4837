/*
 * Lets a test that runs as root check what an ordinary user is refused. RunFunctionAsNobody copies
 * the running executable into a temporary folder, starts the copy through setpriv with the denied
 * path in its environment, and waits up to 60 seconds. Once the folder exists, each way out of the
 * function removes it.
 */
#include "modUnprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <unistd.h>

namespace modUnprivileged {

namespace {
constexpr QFileDevice::Permissions WorldReadable =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
} // namespace

bool IsRoot() {
    return geteuid() == 0;
}

QString MakeWorldReadableFolder() {
    QString Folder = QDir::tempPath() + "/sunvane-nobody-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable byte array, which is
    // decoded again afterwards.
    QByteArray Template = QFile::encodeName(Folder);
    if (mkdtemp(Template.data()) == nullptr) {
        return QString();
    }
    Folder = QFile::decodeName(Template);
    // mkdtemp gives access to the owner alone; without this the other user could not enter.
    QFile::setPermissions(Folder, WorldReadable);
    return Folder;
}

bool RunFunctionAsNobody(const QString& Function, const QString& DeniedPath, QString& Output) {
    // The build folder may lie where that user cannot go: run a copy.
    const QString Folder = MakeWorldReadableFolder();
    if (Folder.isEmpty()) {
        Output = "cannot make a folder for the child";
        return false;
    }
    const QString Program = Folder + "/" + QCoreApplication::applicationName();
    const QString Config = Folder + "/config";
    QDir().mkpath(Config);
    // The child's settings go here, so this folder must be writable for others too.
    QFile::setPermissions(Config, WorldReadable | QFileDevice::WriteOther);
    if (!QFile::copy(QCoreApplication::applicationFilePath(), Program) ||
        !QFile::setPermissions(Program, WorldReadable)) {
        Output = "cannot copy the test program to " + Program;
        QDir(Folder).removeRecursively();
        return false;
    }
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(DeniedPathVariable, DeniedPath);
    Environment.insert("XDG_CONFIG_HOME", Config);
    Environment.insert("XDG_RUNTIME_DIR", Config);
    Environment.insert("HOME", Config);
    // The other user may not reach the display of this one.
    Environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess Child;
    Child.setProcessEnvironment(Environment);
    Child.setProcessChannelMode(QProcess::MergedChannels);
    Child.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", Program, Function});
    const bool Finished = Child.waitForFinished(60000);
    Output = QString::fromLocal8Bit(Child.readAll());
    if (!Finished || Child.exitStatus() != QProcess::NormalExit) {
        Output += "\n(the child did not run to its end: " + Child.errorString() + ")";
    }
    QDir(Folder).removeRecursively();
    // A timeout, a crash and a non-zero exit code, which QtTest gives for failed tests, all count
    // as not passed.
    return Finished && Child.exitStatus() == QProcess::NormalExit && Child.exitCode() == 0;
}

} // namespace modUnprivileged
