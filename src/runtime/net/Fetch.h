#pragma once

#include "runtime/net/Http.h"

#include <string_view>

namespace rt {

/// An address is a web address, a file of the app storage as this function names it, or a path within the package.
std::string appStorageAddress(std::string_view name);
bool isPackageAddress(std::string_view address);

/// Opens what a package or app-storage address names, to be read a piece at a time. Throws `std::runtime_error`, with
/// the budget's line for a file of the app storage that holds more than `largest` bytes.
Folder::Stream openFile(std::string_view address, std::uint64_t largest);

/// Reads what an address names. Calls `onReply` once, never inside this call, unless the subscription ends first.
/// Fails when the file or the reply holds more than `largest` bytes.
Subscription fetch(std::string_view address, ReplyHandler onReply, std::uint64_t largest = budget::REPLY_BYTES);

} // namespace rt
