#pragma once

#include "runtime/data/Value.h"
#include "runtime/storage/Folder.h"
#include "runtime/time/Timer.h"

namespace rt {

/// Named values that last from one run to the next. A change is written within a second.
///
/// A store never holds what it could not read back at the next start: a change that would take its file past a budget
/// of reading it, or that holds a name or a text that JSON could not hold as it is, is refused when it is made, so the
/// file on the disk stays as it was, and readable.
class LocalStore
{
public:
    /// Reads the store. An unreadable file is set aside and reported, and the store begins afresh.
    LocalStore(Folder folder, std::string_view name);

    const Value::Object& values() const { return values_; }
    /// Null when the key has no value.
    const Value& get(std::string_view key) const;
    /// False, with a line that names the limit, when the change is refused.
    bool set(std::string_view key, Value value);
    /// All of them or none: throws `std::runtime_error`, with that line, when the change is refused.
    void setAll(Value::Object changes);
    void remove(std::string_view key);

    /// Writes any change now. On failure, which is reported, the old file stays whole and the values stay in memory.
    bool flush();

private:
    /// What members add to reading the file.
    struct Cost
    {
        std::uint64_t values = 0;
        std::uint64_t bytes = 0;

        Cost& operator+=(const Cost& more)
        {
            values += more.values;
            bytes += more.bytes;
            return *this;
        }
        Cost& operator-=(const Cost& less)
        {
            values -= less.values;
            bytes -= less.bytes;
            return *this;
        }
    };

    void read();
    /// Throws when the member alone is past a budget.
    Cost costOf(std::string_view key, const Value& value) const;
    void changed();

    Folder folder_;
    std::string fileName_;
    Value::Object values_;
    /// Of all the members.
    Cost total_;
    bool unsaved_ = false;
    bool failureReported_ = false;
    Timer writeTimer_;
};

/// The application's stores. Each is read once and then stays open.
class LocalStores
{
public:
    explicit LocalStores(Folder folder) : folder_(std::move(folder)) {}
    ~LocalStores() { flush(); }

    /// Any text will do for a name.
    LocalStore& open(std::string_view name);
    void flush();

private:
    Folder folder_;
    std::map<std::string, LocalStore, std::less<>> stores_;
};

LocalStores& localStores();

} // namespace rt
