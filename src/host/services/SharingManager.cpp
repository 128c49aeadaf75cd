/*
 * Passes text or a picture to the native share sheet through one bridge. A picture is first
 * counted as an analytics event, then encoded to a JPEG file in the documents folder, and handed
 * over by its path rather than its pixels.
 */
#include "host/services/SharingManager.h"

#include "host/bridges/Bridge.h"
#include "host/core/ALSettings.h"
#include "host/core/StoreLinks.h"
#include "host/core/WrapperSlots.h"
#include "host/services/TrackingManager.h"
#include "runtime/storage/Folder.h"

namespace host {

namespace {

constexpr Bridge BRIDGE{"device.shareSheet"};
constexpr int JPEG_QUALITY = 70;

/// The reader may have any device, so this is the same store whichever the sender's is.
std::string invitation()
{
    // Begins with a space because the caller's message is joined to this without a separator.
    return " Play for free - " + GOOGLE_PLAY_LINK.beginning().value() + "air." + ALSettings::applicationId() +
           referrerQuery("shareImage");
}

} // namespace

void SharingManager::shareText(const std::string& title, const std::string& message)
{
    BRIDGE.call("shareText", {title, message});
}

void SharingManager::shareImage(const rt::Bitmap& bitmapData, const std::string& title, const std::string& message)
{
    textDebug("SharingManager: shareImage title: " + title);
    TrackingManager::trackCustomEvent("shareImage");
    // The write must finish before the bridge call, which names this file. The event is already
    // counted by then, even if either step throws.
    rt::documents().write(PICTURE_FILE, bitmapData.encodeJpeg(JPEG_QUALITY));

    textDebug("SharingManager: file save complete.  Getting ready to share.");
    BRIDGE.call("shareFile", {(rt::documents().path() / PICTURE_FILE).string(), title, message + invitation()});
    textDebug("Share Complete.");
}

} // namespace host
