/*
 * Starts the notification extension once, however many objects are made, and passes checked
 * channel names on to it.
 */
#include "host/services/QFNotifyExtension.h"

#include "host/bridges/Bridge.h"
#include "host/core/WrapperSlots.h"
#include "runtime/base/Console.h"

namespace host {

namespace {

constexpr Bridge BRIDGE{"com.quillfengames.qfnotifyservice", "QFNotifyExtension"};
constexpr char CHANNEL_CHARACTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

/// There is one from the moment that the extension has been started.
struct StartedExtension : rt::Singleton<StartedExtension>
{
    StartedExtension() { BRIDGE.call("initExtension"); }
};

} // namespace

QFNotifyExtension::QFNotifyExtension()
{
    rt::trace("in QFNotifyExtension Constructor");
    if (StartedExtension::getInstance())
        return;
    rt::trace("Creating extension context.");
    // StartedExtension is kept only when the bridge is there; otherwise the next object made tries
    // again.
    if (BRIDGE.present())
        wrapper().own<StartedExtension>();
    else
        rt::trace("Failed to create extension context.");
}

void QFNotifyExtension::checkPollService(const std::string& channel, const std::optional<std::string>& context) const
{
    // Checked before the bridge is called, so a refused name does not reach the extension:
    // "news_1" passes, "news.1" throws.
    if (channel.find_first_not_of(CHANNEL_CHARACTERS) != std::string::npos)
        throw std::invalid_argument("Channel must be alphanumeric, no spaces, periods, symbols, etc.");
    BRIDGE.call("checkPollService", {channel, context});
}

} // namespace host
