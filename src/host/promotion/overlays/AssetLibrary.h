#pragma once

#include "host/core/ContentLoader.h"
#include "runtime/base/Singleton.h"
#include "runtime/display/Picture.h"

#include <deque>
#include <map>

namespace host {

/// One request for an asset module.
struct AssetQue
{
    std::string filePath;
    rt::Action successFunction;
    rt::Action failFunction;
};

/// An instance of an asset: a picture of its own, or the content of any other file. Neither for an unknown name.
struct Asset
{
    std::shared_ptr<rt::Picture> picture;
    std::optional<std::string> text;
};

/// Loads asset modules one at a time, in the order of the requests, and keeps what their manifests list. All modules
/// share one table of names, in which the later asset takes the place of the earlier.
class AssetLibrary : public rt::Singleton<AssetLibrary>
{
public:
    AssetLibrary();

    /// One of the callbacks follows, never inside this call. A downloaded copy is preferred to the packaged one.
    static void loadAssetModule(std::string filePath, rt::Action onSuccess, rt::Action onFail = {});
    static Asset getInstance(std::string_view name);

private:
    struct Source
    {
        std::shared_ptr<const rt::Image> image;
        std::optional<std::string> bytes;
    };

    void startRequest();
    void finishRequest(rt::Action AssetQue::*outcome);
    void registerAssets(const rt::Domain& module);
    void registerFont(const std::string& name) const;

    /// The first is the one being loaded.
    std::deque<AssetQue> queue_;
    std::map<std::string, Source, std::less<>> assets_;
    std::shared_ptr<ContentLoader> loader_;
    rt::Subscriptions loaderEvents_;
};

} // namespace host
