/*
 * Sends a link where its scheme says: a store's own scheme goes to that store's bridge, and most
 * others go to openInSystem(). The standard, Nook and Nabi handlers count the link before they
 * look at it, so it is counted even if nothing opens.
 */
#include "host/stores/URLHandlers.h"

#include "host/bridges/AndroidOS.h"
#include "host/bridges/NookKit.h"
#include "host/bridges/WrapperTools.h"
#include "host/core/WrapperSlots.h"
#include "host/services/QFGameDataAPI.h"
#include "runtime/device/System.h"

namespace host {

namespace {

void count(const SimpleURL& url)
{
    QFGameDataAPI::logStat(QFGameDataAPI::STAT_HANDLE_URL, url.rest);
}

void openInSystem(const SimpleURL& url)
{
    // Text without a scheme is only logged, never passed to the system.
    if (url.protocol)
        rt::openLink(url.toString());
    else
        textDebug("Not opening a link without a scheme:" + url.rest);
}

} // namespace

void StandardURLHandler::handleURL(const SimpleURL& url)
{
    count(url);
    openInSystem(url);
}

void NookURLHandler::handleURL(const SimpleURL& url)
{
    count(url);
    // A link without a scheme fails this test too, and ends as a log line in openInSystem().
    if (url.protocol == "nookdetails")
        NookKit::openShopDetails(url.rest);
    else
        openInSystem(url);
}

void NabiURLHandler::handleURL(const SimpleURL& url)
{
    count(url);
    if (url.protocol == "nabidetails") {
        textDebug("opening package:" + url.rest);
        WrapperTools::launchNabiStore(url.rest);
    } else {
        openInSystem(url);
    }
}

void SnappCloudURLHandler::handleURL(const SimpleURL& url)
{
    if (url.protocol == "appplace") {
        // Passes url.toString(), where the Nook and Nabi calls pass only url.rest.
        AndroidOS::launchViewIntent(url.toString());
        textDebug(url.toString());
    } else {
        openInSystem(url);
    }
}

void iOSURLHandler::handleURL(const SimpleURL& url)
{
    if (url.protocol != "something")
        openInSystem(url);
}

} // namespace host
