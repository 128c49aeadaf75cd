#pragma once

#include "runtime/events/Subscription.h"

#include <string_view>

namespace host {

/// Writes to the device's log under the application's tag, whatever setting `dbg` says.
void deviceLog(std::string_view line);

// The steps of start-up that set up a service of the device. Each does its work only where the device has the service,
// and logs a failure in place of throwing it.

/// By setting `rat`.
void setUpRatingPrompt();

/// Logs the notifications that arrive, for as long as the result is kept.
rt::Subscriptions setUpLocalNotifications();

/// By setting `loc`.
void scheduleTestNotification();

void probeAudioEnhancement();

} // namespace host
