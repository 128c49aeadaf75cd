#include "desktop/webview/EngineStart.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {
namespace {

constexpr char NO_SANDBOX[] = "QTWEBENGINE_DISABLE_SANDBOX";

void requireHelperProgram()
{
    const QString usual = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/QtWebEngineProcess";
    const QString helper = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH", usual);
    if (!QFileInfo(helper).isExecutable())
        throw std::runtime_error(helper.toStdString() + " is missing");
}

/// Only a process with a single thread may try, hence the child.
bool canMakeUserNamespace()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(unshare(CLONE_NEWUSER) == 0 ? 0 : 1);
    int status = 0;
    return child > 0 && TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
}

/// The sandbox does not run as root. Anybody else gives it up only by saying so.
void requireSandbox()
{
    if (geteuid() == 0)
        qputenv(NO_SANDBOX, "1");
    if (!qEnvironmentVariableIsSet(NO_SANDBOX) && !canMakeUserNamespace())
        throw std::runtime_error("its sandbox needs user namespaces, which this system does not allow");
}

} // namespace

void prepareWebEngine()
{
    requireHelperProgram();
    requireSandbox();
    // A view that drew through OpenGL would make Qt destroy the window beneath it and open a new one.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Meant to come before the application, but without it the first view crashes.
    QtWebEngineQuick::initialize();
}

} // namespace desktop
