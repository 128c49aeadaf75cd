#pragma once

#include "runtime/base/Singleton.h"
#include "runtime/media/Bitmap.h"

#include <string>

namespace host {

/// Hands what a game wants to share to the device's share sheet, which reports nothing back. Both operations throw
/// when the device has none.
class SharingManager : public rt::Singleton<SharingManager>
{
public:
    /// In the documents folder. Each picture takes the place of the one before.
    static constexpr char PICTURE_FILE[] = "image_for_share.jpg";

    static void shareText(const std::string& title, const std::string& message);
    /// The message is followed by a link to this app. Throws, before sharing anything, when the file cannot be written.
    static void shareImage(const rt::Bitmap& bitmapData, const std::string& title, const std::string& message);
};

} // namespace host
