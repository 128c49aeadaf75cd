/*
 * Runs one content update, from the request for the list to the completion callback. The reply
 * fills `loaders_` with the changed files and starts them, and a frame callback then polls them
 * and moves the bar until none is downloading. A failed list, a list without changes, a skip and
 * the last download all lead to `end`. A single file that fails does not stop the others.
 */
#include "host/promotion/DailyLevelUpdater.h"

#include "host/core/FailureGuard.h"
#include "host/core/FileStorage.h"
#include "host/services/QFGameDataAPI.h"
#include "runtime/base/Console.h"
#include "runtime/base/Text.h"
#include "runtime/data/Xml.h"
#include "runtime/net/Url.h"
#include "runtime/time/Scheduler.h"

namespace host {

namespace {

void trace(const std::string& line)
{
    rt::trace("[DailyUpdater] " + line);
}

/// Flattening can hide a way out of the storage as well as open one, so both forms of the name must stay inside.
bool staysInStorage(const std::string& name)
{
    const rt::Folder& storage = FileStorage::getStorageDirectory();
    return storage.resolve(name) && storage.resolve(FileStorage::flatName(name));
}

std::string encodePath(const std::string& name)
{
    // The encoding covers slashes as well. They are put back so that a name like `a/b.xml` keeps
    // its folder in the address.
    return rt::replaceAll(rt::percentEncode(name), "%2F", "/");
}

} // namespace

DailyLevelUpdater::DailyLevelUpdater(rt::Container& stage, const std::string& gameName, rt::Action onComplete)
    : onComplete_(std::move(onComplete)), baseUrl_(QFGameDataAPI::url("daily_level/" + gameName + "/")),
      view_(stage.add<DailyLevelUpdaterUI>())
{
    running_ += view_->addEventListener(DailyLevelUpdaterUI::EVENT_SKIP, [this] { end(); });
    running_ += rt::http().send({.url = baseUrl_}, [this](const rt::Reply& reply) { onList(reply); });
}

void DailyLevelUpdater::onList(const rt::Reply& reply)
{
    if (const auto failure = failureOf([&] { startDownloads(reply); })) {
        // The list may have failed after some loaders were made. None of them has started, and
        // `end` drops them.
        trace("XML Load error");
        trace(*failure);
        end();
    } else if (loaders_.empty()) {
        trace("No updates");
        end();
    } else {
        trace("Need to update " + std::to_string(loaders_.size()) + " files");
        // Polling starts only when there is a loader, since `updateView` divides by their number.
        running_ += rt::scheduler().onFrame([this] { updateView(); });
        updateView();
    }
}

void DailyLevelUpdater::startDownloads(const rt::Reply& list)
{
    if (!list.ok())
        throw std::runtime_error(list.error);
    pugi::xml_document document;
    rt::parseXml(document, list.body, "the list of files");

    // The whole list is judged before any download starts, and then all start at once. Files past the count wait for
    // the next start, at which these are up to date.
    std::uint64_t room = rt::budget::UPDATE_BYTES;
    for (const pugi::xml_node file : document.document_element().children("file")) {
        const std::string name = file.attribute("name").value();
        const std::string md5 = file.attribute("md5").value();
        if (!staysInStorage(name)) {
            // A refused name costs only its own row; the rest of the list goes on.
            rt::reportError("[DailyUpdater] \"" + name + "\" is refused: it names no file in the app storage");
        } else if (DailyLevelFileLoader::readTag(FileStorage::flatName(name)) != md5) {
            // The list builds each loader in place and does not move it, which matters because a
            // running request holds the loader's address.
            const DailyLevelFileLoader& loader = loaders_.emplace_back(name, md5, file.attribute("size").as_int());
            // The test comes before the subtraction because `room` is unsigned. If the budget were
            // 100, a file of 60 would leave 40, and a next one of 50 would fail the update. A file
            // without a size takes a whole download budget.
            if (loader.largest() > room)
                rt::budget::overBudget("the files of the update", "hold", rt::budget::UPDATE_BYTES, "bytes");
            room -= loader.largest();
        }
        if (loaders_.size() == rt::budget::UPDATE_FILES)
            break;
    }
    // Where `FileStorage::getFilePath` looks for each.
    for (DailyLevelFileLoader& loader : loaders_)
        loader.startDownload(baseUrl_ + encodePath(loader.name), FileStorage::flatName(loader.name));
}

void DailyLevelUpdater::updateView()
{
    double sum = 0;
    // Files count alike whatever their size: one finished and one half done give 0.75.
    for (const DailyLevelFileLoader& loader : loaders_)
        sum += loader.progress();
    view_->setProgress(sum / static_cast<double>(loaders_.size()));

    // A failed loader is not downloading either, so it cannot hold the update open.
    if (std::ranges::none_of(loaders_, &DailyLevelFileLoader::downloading)) {
        trace("Load complete");
        end();
    }
}

void DailyLevelUpdater::end()
{
    // The subscriptions go first, so that no further frame, reply or tap on skip leads here again
    // and the callback runs once.
    running_.clear();
    for (DailyLevelFileLoader& loader : loaders_)
        loader.cancel();
    loaders_.clear();
    view_->destroy();
    onComplete_.callGuarded();
}

} // namespace host
