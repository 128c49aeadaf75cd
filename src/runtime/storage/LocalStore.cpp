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
        values_.clear();
        total_ = {};
        reportError("The store " + file.string() + " is unreadable (" + error.what() + ") and begins afresh; " +
                    folder_.setAside(fileName_));
    }
}

void LocalStore::read()
{
    std::optional<Value::Object> stored = parseJson(folder_.read(fileName_, budget::STORE_BYTES)).take<Value::Object>();
    if (!stored)
        throw std::runtime_error("not a JSON object");
    values_ = std::move(*stored);
    for (const auto& [key, value] : values_)
        total_ += costOf(key, value);
}

const Value& LocalStore::get(std::string_view key) const
{
    static const Value none;
    const auto found = values_.find(key);
    return found == values_.end() ? none : found->second;
}

bool LocalStore::set(std::string_view key, Value value)
{
    try {
        setAll({{std::string(key), std::move(value)}});
        return true;
    } catch (const std::runtime_error& error) {
        reportError("A change to a store is refused, and the store stays as it was: " + std::string(error.what()));
        return false;
    }
}

void LocalStore::setAll(Value::Object changes)
{
    std::erase_if(changes, [this](const auto& change) { return get(change.first) == change.second; });
    if (changes.empty())
        return;
    // Judged by what the file would cost to read back, from what each member that changes costs before and after, so
    // that a change costs in proportion to its own size rather than to the store's.
    Cost total = total_;
    for (const auto& [key, value] : changes) {
        if (const auto old = values_.find(key); old != values_.end())
            total -= costOf(key, old->second);
        total += costOf(key, value);
    }
    const std::string what = fileName_ + " with that change";
    // The object that holds the members is a value of its own, and begins with a brace of its own.
    JsonCost{.values = 1 + total.values}.check(what);
    if (1 + total.bytes > budget::STORE_BYTES)
        budget::overBudget(what, "holds", budget::STORE_BYTES, "bytes");

    for (auto& [key, value] : changes)
        values_.insert_or_assign(key, std::move(value));
    total_ = total;
    changed();
}

void LocalStore::remove(std::string_view key)
{
    const auto found = values_.find(key);
    if (found == values_.end())
        return;
    total_ -= costOf(key, found->second);
    values_.erase(found);
    changed();
}

LocalStore::Cost LocalStore::costOf(std::string_view key, const Value& value) const
{
    const JsonCost cost = rt::costOf(value);
    // One level inside the store's object, which is a value too.
    JsonCost{.values = cost.values + 1, .nesting = cost.nesting + 1}.check(fileName_ + " with that change");
    // Written otherwise, two names could become one, and a member be lost at the next start.
    const std::optional<std::string> name = toExactJson(Value(key));
    const std::optional<std::string> written = toExactJson(value);
    if (!name || !written)
        throw std::runtime_error(fileName_ + " with that change: a name or a text in it is not UTF-8, and could not be "
                                             "written as it is");
    // Its name, a colon, its value, and the comma or brace that follows it.
    return {.values = cost.values, .bytes = name->size() + 1 + written->size() + 1};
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
        // Changes never take the file past its budget, but a file that was read may be written longer than it was,
        // with its numbers in full; one that could not be read back would be set aside at the next start.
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
