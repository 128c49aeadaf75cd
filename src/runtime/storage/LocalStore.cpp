#include "runtime/storage/LocalStore.h"

#include "runtime/base/Budgets.h"
#include "runtime/base/Console.h"
#include "runtime/data/Json.h"
#include "runtime/net/Url.h"

#include <openssl/sha.h>

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr Milliseconds WRITE_DELAY{1000};
/// Leaves room for the endings within the 255 bytes that a file's name may have.
constexpr std::size_t MAX_STEM_LENGTH = 200;

std::string digestOf(std::string_view text)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return percentEncode({reinterpret_cast<const char*>(digest), sizeof digest});
}

/// Different names give different files: no encoded name begins with "#".
std::string fileNameFor(std::string_view name)
{
    const std::string stem = percentEncode(name);
    return (stem.size() <= MAX_STEM_LENGTH ? stem : "#" + digestOf(name)) + ".json";
}

} // namespace

LocalStore::LocalStore(Folder folder, std::string_view name) : folder_(std::move(folder)), fileName_(fileNameFor(name))
{
    const fs::path file = folder_.path() / fileName_;
    try {
        if (std::error_code ignored; fs::exists(file, ignored))
            read();
    } catch (const std::runtime_error& error) {
        reportError("The store " + file.string() + " is unreadable (" + error.what() + ") and begins afresh; " +
                    folder_.setAside(fileName_));
    }
}

void LocalStore::read()
{
    const Value stored = parseJson(folder_.read(fileName_, budget::STORE_BYTES));
    if (!stored.as<Value::Object>())
        throw std::runtime_error("not a JSON object");
    values_ = *stored.as<Value::Object>();
}

const Value& LocalStore::get(std::string_view key) const
{
    static const Value none;
    const auto found = values_.find(key);
    return found == values_.end() ? none : found->second;
}

void LocalStore::set(std::string_view key, Value value)
{
    const auto [entry, added] = values_.try_emplace(std::string(key));
    if (!added && entry->second == value)
        return;
    entry->second = std::move(value);
    changed();
}

void LocalStore::remove(std::string_view key)
{
    if (values_.erase(std::string(key)) > 0)
        changed();
}

void LocalStore::changed()
{
    unsaved_ = true;
    if (!writeTimer_.running())
        writeTimer_.start(WRITE_DELAY, [this] { flush(); });
}

bool LocalStore::flush()
{
    writeTimer_.stop();
    if (!unsaved_)
        return true;
    try {
        // One that could not be read back would be set aside at the next start, and its values lost with it.
        const std::string text = toJson(values_);
        if (text.size() > budget::STORE_BYTES)
            budget::overBudget(fileName_, "would hold", budget::STORE_BYTES, "bytes");
        folder_.write(fileName_, text);
        unsaved_ = failureReported_ = false;
    } catch (const std::runtime_error& error) {
        if (!std::exchange(failureReported_, true))
            reportError("A store is not saved, and goes on in memory: " + std::string(error.what()));
    }
    return !unsaved_;
}

LocalStore& LocalStores::open(std::string_view name)
{
    return stores_.try_emplace(std::string(name), folder_, name).first->second;
}

void LocalStores::flush()
{
    for (auto& [name, store] : stores_)
        store.flush();
}

} // namespace rt
