#pragma once

#include <string>
#include <string_view>

namespace host {

/// The text's CRC-32 and its Adler-32, each as eight upper-case hexadecimal digits, joined by "-".
std::string hashDeviceText(std::string_view text);

/// A text that tells this device from others without native help: the hardware address of its first active network
/// interface, or else a random text that is kept in the app storage.
std::string getUniqueID();

} // namespace host
