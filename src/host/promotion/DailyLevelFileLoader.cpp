/*
 * Fetches one listed file into a download body, checks its MD5, and then puts the file and its tag
 * in place. The result of a request, good or bad, goes through `end`, which reports a failure and
 * leaves the loader idle. `cancel` stops without a report.
 */
#include "host/promotion/DailyLevelFileLoader.h"

#include "host/core/FailureGuard.h"
#include "host/core/FileStorage.h"
#include "runtime/base/Budgets.h"
#include "runtime/base/Console.h"
#include "runtime/base/Random.h"
#include "runtime/base/Text.h"

#include <algorithm>

namespace host {

namespace {

constexpr char TAG_EXTENSION[] = ".md5";

} // namespace

DailyLevelFileLoader::DailyLevelFileLoader(std::string listedName, std::string listedMd5, int listedSize)
    : name(std::move(listedName)), md5(std::move(listedMd5)), size(listedSize)
{
}

std::string DailyLevelFileLoader::readTag(const std::string& file)
{
    const rt::Folder& storage = FileStorage::getStorageDirectory();
    const std::string tag = file + TAG_EXTENSION;
    // Without a tag the result is empty, which differs from every non-empty listed digest, so the
    // file is fetched.
    return storage.tryRead(tag, rt::budget::TAG_BYTES).value_or(std::string());
}

std::uint64_t DailyLevelFileLoader::largest() const
{
    // A listed size of 0 or less counts as unknown and allows the whole budget.
    return size > 0 ? std::min<std::uint64_t>(size, rt::budget::DOWNLOAD_BYTES) : rt::budget::DOWNLOAD_BYTES;
}

void DailyLevelFileLoader::startDownload(const std::string& address, std::string file)
{
    if (std::exchange(downloading_, true))
        return;
    // The query keeps any cache on the way from answering.
    remotePath = address + "?" + rt::formatNumber(rt::random());
    localFile = std::move(file);
    if (const auto failure =
            failureOf([&] { body_ = std::make_shared<rt::Download>(FileStorage::getStorageDirectory()); })) {
        // This ends inside the call, so the caller may find the loader finished as soon as it
        // returns.
        end(failure);
        return;
    }
    // What `store` throws becomes the failure given to `end`, and does not escape into the HTTP
    // code.
    request_ = rt::http().send(
        {.url = remotePath, .largestReply = largest(), .saveTo = body_},
        [this](const rt::Reply& reply) { end(failureOf([&] { store(reply); })); },
        [this](std::int64_t received, std::int64_t total) { onProgress(received, total); });
}

void DailyLevelFileLoader::cancel()
{
    request_.cancel();
    body_.reset();
    downloading_ = false;
}

void DailyLevelFileLoader::onProgress(std::int64_t received, std::int64_t total)
{
    // Without a total, 50 bytes of a listed 200 give 0.25. With neither number the progress stays
    // as it is.
    if (const std::int64_t whole = total > 0 ? total : size; whole > 0)
        progress_ = std::min(static_cast<double>(received) / static_cast<double>(whole), 1.0);
}

void DailyLevelFileLoader::end(const std::optional<std::string>& failure)
{
    if (failure)
        rt::reportError("[DailyUpdater] " + name + " is not updated: " + *failure);
    body_.reset();
    complete_ = !failure;
    progress_ = 1;
    downloading_ = false;
}

void DailyLevelFileLoader::store(const rt::Reply& reply) const
{
    if (!reply.ok())
        throw std::runtime_error(reply.error);
    if (body_->md5() != rt::toLower(md5))
        throw std::runtime_error("its MD5 is not the listed one");
    // The tag last: an update that is cut off between the two is only repeated.
    body_->file().keepAs(localFile);
    // The tag keeps the listed spelling, capitals included, because the updater compares it with
    // the list unchanged.
    FileStorage::getStorageDirectory().write(localFile + TAG_EXTENSION, md5);
}

} // namespace host
