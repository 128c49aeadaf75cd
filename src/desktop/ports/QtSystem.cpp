#include "desktop/ports/QtSystem.h"

#include "desktop/ports/QtUrl.h"
#include "runtime/base/Console.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkInterface>
#include <QTimer>

namespace desktop {

void QtSystem::openUrl(const std::string& url)
{
    if (!QDesktopServices::openUrl(toQUrl(url)))
        rt::reportError("Nothing on this desktop opens the link " + url);
}

std::vector<rt::NetworkInterface> QtSystem::networkInterfaces()
{
    std::vector<rt::NetworkInterface> found;
    for (const QNetworkInterface& each : QNetworkInterface::allInterfaces()) {
        // The loopback's address is all zeros, the same on every machine.
        const bool loopback = each.flags().testFlag(QNetworkInterface::IsLoopBack);
        found.push_back({.hardwareAddress = loopback ? std::string() : each.hardwareAddress().toStdString(),
                         .active = each.flags().testFlag(QNetworkInterface::IsRunning),
                         // An alias such as "eth0:1", or a VLAN such as "eth0.5".
                         .hasParent = each.name().contains(':') || each.name().contains('.')});
    }
    return found;
}

void QtSystem::quit(int status)
{
    // Through the event loop, since an exit that comes before the loop has started would be lost.
    QTimer::singleShot(0, [status] { QCoreApplication::exit(status); });
}

} // namespace desktop
