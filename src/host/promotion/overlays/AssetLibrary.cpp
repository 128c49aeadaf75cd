/*
 * Works through a queue of asset modules with a single loader, and copies what they hold into one
 * table by name. The front request stays in the queue until its callback has returned; the
 * loader's events end it through finishRequest, which then starts the next. Later lookups read the
 * table alone, so the module can be unloaded first.
 */
#include "host/promotion/overlays/AssetLibrary.h"

#include "host/core/FileStorage.h"
#include "host/core/WrapperSlots.h"
#include "runtime/base/Console.h"
#include "runtime/base/Text.h"
#include "runtime/time/Clock.h"

namespace host {

namespace {

/// The name "STEMfontdef" has no file of its own: it says that the asset "STEM.qfm" is a font.
constexpr std::string_view FONT_MARKER = "fontdef";

} // namespace

AssetLibrary::AssetLibrary() : loader_(std::make_shared<ContentLoader>())
{
    loaderEvents_ += loader_->addEventListener(rt::LoaderEvent::COMPLETE, [this] {
        // Measured before finishRequest runs the success callback, which can therefore read the
        // figure for its own module.
        const rt::Milliseconds before = rt::clock().processorTime();
        registerAssets(*loader_->domain());
        registering_ = rt::clock().processorTime() - before;
        finishRequest(&AssetQue::successFunction);
    });
    loaderEvents_ += loader_->addEventListener(rt::LoaderEvent::FAILED, [this](const rt::LoaderEvent& event) {
        textDebug(event.text);
        finishRequest(&AssetQue::failFunction);
    });
}

void AssetLibrary::loadAssetModule(std::string filePath, rt::Action onSuccess, rt::Action onFail)
{
    auto& library = wrapper().ensure<AssetLibrary>();
    library.queue_.push_back({std::move(filePath), std::move(onSuccess), std::move(onFail)});
    // A size of 1 means that nothing else was loading. A request made inside a callback finds the
    // finished one still at the front, so it waits for finishRequest to start it.
    if (library.queue_.size() == 1)
        library.startRequest();
}

bool AssetLibrary::loadPackagedCopy(std::string_view address, const std::string& reason, rt::Action onSuccess)
{
    const std::optional<std::string> copy = FileStorage::packagedCopyOf(address);
    if (!copy)
        return false;
    ContentLoader::reportFallBack(*copy, reason);
    auto& library = wrapper().ensure<AssetLibrary>();
    // The last value marks the path as packaged, so startRequest does not pass it through
    // getFilePath, which could choose the download again.
    library.queue_.push_back({*copy, std::move(onSuccess), {}, true});
    if (library.queue_.size() == 1)
        library.startRequest();
    // True says that the copy is queued, not that it has loaded.
    return true;
}

rt::Milliseconds AssetLibrary::registeringTime()
{
    return wrapper().ensure<AssetLibrary>().registering_;
}

Asset AssetLibrary::getInstance(std::string_view name)
{
    const auto& assets = wrapper().ensure<AssetLibrary>().assets_;
    const auto found = assets.find(name);
    if (found == assets.end())
        return {};
    const auto& [image, bytes] = found->second;
    return {image ? std::make_shared<rt::Picture>(image) : nullptr, bytes};
}

void AssetLibrary::startRequest()
{
    // The path is resolved when the request's turn comes, not when it is queued.
    const AssetQue& request = queue_.front();
    loader_->loadContent(request.packaged ? request.filePath : FileStorage::getFilePath(request.filePath));
}

void AssetLibrary::finishRequest(rt::Action AssetQue::*outcome)
{
    // The table holds all that is needed of the module.
    loader_->unload();
    (queue_.front().*outcome).callGuarded();
    // Popping earlier would destroy the callback while it runs, and let a request made by it start
    // the loader a second time. If A's callback queues B, the size is 2 and nothing starts; this
    // leaves B in front, and startRequest loads it.
    queue_.pop_front();
    if (!queue_.empty())
        startRequest();
}

void AssetLibrary::registerAssets(const rt::Domain& module)
{
    if (module.manifest().assets.empty())
        rt::trace(queue_.front().filePath + " is not a valid asset module.");

    // Fonts wait until the whole manifest is in the table, since a marker may be listed before the
    // file it refers to.
    std::vector<std::string> fonts;
    for (const std::string& name : module.manifest().assets) {
        rt::trace("Registering " + name);
        Source source{module.image(name), module.file(name)};
        if (name.ends_with(FONT_MARKER))
            fonts.push_back(rt::replaceFirst(name, FONT_MARKER, rt::MODULE_EXTENSION));
        else if (source.image || source.bytes)
            assets_[name] = std::move(source);
        else
            textDebug(queue_.front().filePath + " lists " + name + " but does not hold it.");
    }
    for (const std::string& font : fonts)
        registerFont(font);
}

void AssetLibrary::registerFont(const std::string& name) const
{
    const std::optional<std::string> bytes = getInstance(name).text;
    if (!bytes) {
        textDebug("The asset " + name + " is missing.");
        return;
    }
    // A font that cannot be used is reported and passed over, so the remaining fonts are still
    // registered.
    try {
        rt::graphics().registerFont(*bytes);
    } catch (const std::runtime_error& error) {
        rt::reportError("The asset " + name + " is no font that can be shown: " + error.what());
    }
}

} // namespace host
