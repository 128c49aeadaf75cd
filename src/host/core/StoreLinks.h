#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

/// The form of the links to apps' pages in one store.
struct StoreLink
{
    /// The link up to where an app's package id completes it. Nothing for a web store whose server is not known.
    std::optional<std::string> beginning() const;

    std::string_view scheme;
    std::string_view path;
    /// For a web store: the setting by which a build can name its server, and the one to use when it does not.
    std::string_view serverSetting = {};
    std::string_view publicServer = {};
};

inline constexpr StoreLink AMAZON_LINK{"http", "/gp/mas/dl/android?p=", "amazonStoreServer", "www.amazon.com"};
inline constexpr StoreLink GOOGLE_PLAY_LINK{"https", "/store/apps/details?id=", "googlePlayStoreServer",
                                            "play.google.com"};
inline constexpr StoreLink OPERA_LINK{"http", "/en_ua/?package=", "operaStoreServer", "apps.opera.com"};
/// These links download an app outright, so they go only to a server that the build vouches for.
inline constexpr StoreLink SYNAPSY_LINK{"http", "/vzlmobile/apk/", "synapsyStoreServer"};
inline constexpr StoreLink MEEP_LINK{"meepstore", "details?id="};
inline constexpr StoreLink SAMSUNG_LINK{"samsungapps", "ProductDetail/"};

/// What is added to a store link so that the store can tell what has led to the install.
std::string referrerQuery(std::string_view source);

} // namespace host
