#include "host/promotion/DailyLevelFileLoader.h"

#include "host/core/FailureGuard.h"
#include "host/core/FileStorage.h"
#include "runtime/base/Budgets.h"
#include "runtime/base/Console.h"
#include "runtime/base/Random.h"
#include "runtime/base/Text.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace host {

namespace {

constexpr char TAG_EXTENSION[] = ".md5";

/// In small letters.
std::string md5Of(std::string_view bytes)
{
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("this system computes no MD5");
    std::string text;
    for (const unsigned char byte : digest)
        text += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return text;
}

} // namespace

DailyLevelFileLoader::DailyLevelFileLoader(std::string listedName, std::string listedMd5, int listedSize)
    : name(std::move(listedName)), md5(std::move(listedMd5)), size(listedSize)
{
}

std::string DailyLevelFileLoader::readTag(const std::string& file)
{
    const rt::Folder& storage = FileStorage::getStorageDirectory();
    const std::string tag = file + TAG_EXTENSION;
    return storage.tryRead(tag, rt::budget::TAG_BYTES).value_or(std::string());
}

void DailyLevelFileLoader::startDownload(const std::string& address, std::string file)
{
    if (std::exchange(downloading_, true))
        return;
    // The query keeps any cache on the way from answering.
    remotePath = address + "?" + rt::formatNumber(rt::random());
    localFile = std::move(file);
    request_ = rt::http().send(
        {.url = remotePath, .largestReply = rt::budget::DOWNLOAD_BYTES},
        [this](const rt::Reply& reply) { onReply(reply); },
        [this](std::int64_t received, std::int64_t total) { onProgress(received, total); });
}

void DailyLevelFileLoader::cancel()
{
    request_.cancel();
    downloading_ = false;
}

void DailyLevelFileLoader::onProgress(std::int64_t received, std::int64_t total)
{
    if (const std::int64_t whole = total > 0 ? total : size; whole > 0)
        progress_ = std::min(static_cast<double>(received) / static_cast<double>(whole), 1.0);
}

void DailyLevelFileLoader::onReply(const rt::Reply& reply)
{
    const std::optional<std::string> failure = failureOf([&] { store(reply); });
    if (failure)
        rt::reportError("[DailyUpdater] " + name + " is not updated: " + *failure);
    complete_ = !failure;
    progress_ = 1;
    downloading_ = false;
}

void DailyLevelFileLoader::store(const rt::Reply& reply) const
{
    if (!reply.ok())
        throw std::runtime_error(reply.error);
    if (md5Of(reply.body) != rt::toLower(md5))
        throw std::runtime_error("its MD5 is not the listed one");
    // The tag last: an update that is cut off between the two is only repeated.
    const rt::Folder& storage = FileStorage::getStorageDirectory();
    storage.write(localFile, reply.body);
    storage.write(localFile + TAG_EXTENSION, md5);
}

} // namespace host
