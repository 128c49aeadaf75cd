#include "host/bridges/DeviceId.h"

#include "host/bridges/Checksums.h"
#include "host/core/FailureGuard.h"
#include "runtime/base/Budgets.h"
#include "runtime/base/Console.h"
#include "runtime/base/Random.h"
#include "runtime/base/Text.h"
#include "runtime/device/System.h"
#include "runtime/storage/Folder.h"

#include <cstdio>

namespace host {

namespace {

constexpr char UNIQUE_ID_FILE[] = ".uniqid";
constexpr std::size_t UNIQUE_ID_LENGTH = 128;

std::string makeUniqueText()
{
    std::string text;
    while (text.size() < UNIQUE_ID_LENGTH)
        text += rt::replaceFirst(rt::formatNumber(rt::random() * 0x1p32), ".", "-");
    return text;
}

/// The id that an earlier run kept. One that cannot be read is set aside, never lost, and another is made.
std::optional<std::string> keptText()
{
    const rt::Folder& storage = rt::appStorage();
    if (!storage.exists(UNIQUE_ID_FILE))
        return std::nullopt;
    try {
        return storage.read(UNIQUE_ID_FILE, rt::budget::DEVICE_ID_BYTES);
    } catch (const std::runtime_error& error) {
        rt::reportError("The kept unique id is unreadable (" + std::string(error.what()) + ") and is made anew; " +
                        storage.setAside(UNIQUE_ID_FILE));
        return std::nullopt;
    }
}

} // namespace

std::string hashDeviceText(std::string_view text)
{
    CRC32 crc;
    crc.writeString(text);
    char id[18];
    std::snprintf(id, sizeof id, "%08X-%08X", crc.getValue(), Adler::stringChecksum(text));
    return id;
}

std::string getUniqueID()
{
    for (const rt::NetworkInterface& interface : rt::system().networkInterfaces()) {
        if (interface.active && !interface.hasParent)
            return interface.hardwareAddress;
    }
    if (const auto stored = keptText(); stored && rt::characterCount(*stored) > 2)
        return *stored;

    std::string text = makeUniqueText();
    guarded("Could not store the unique id.", [&] { rt::appStorage().write(UNIQUE_ID_FILE, text); });
    return text;
}

} // namespace host
