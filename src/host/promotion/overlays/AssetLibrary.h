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
    /// Whether `filePath` names the packaged copy even when a download has replaced it.
    bool packaged = false;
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
    /// For a downloaded module that has loaded but cannot be used: says so, and loads the packaged copy in its place,
    /// whose assets then take the place of the download's. `address` is what `FileStorage::getFilePath` gave for it.
    /// False when the module was no download, or the package has no copy of it.
    static bool loadPackagedCopy(std::string_view address, const std::string& reason, rt::Action onSuccess);
    static Asset getInstance(std::string_view name);
    /// The main thread's processor time that registering the assets of the module just loaded took, its fonts above
    /// all: a part of its reading, for the success callback.
    static rt::Milliseconds registeringTime();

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
    rt::Milliseconds registering_{0};
};

} // namespace host
