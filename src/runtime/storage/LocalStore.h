#pragma once

#include "runtime/data/Value.h"
#include "runtime/storage/Folder.h"
#include "runtime/time/Timer.h"

namespace rt {

/// Named values that last from one run to the next. A change is written within a second.
class LocalStore
{
public:
    /// Reads the store. An unreadable file is set aside and reported, and the store begins afresh.
    LocalStore(Folder folder, std::string_view name);

    const Value::Object& values() const { return values_; }
    /// Null when the key has no value.
    const Value& get(std::string_view key) const;
    void set(std::string_view key, Value value);
    void remove(std::string_view key);

    /// Writes any change now. On failure, which is reported, the old file stays whole and the values stay in memory.
    bool flush();

private:
    void read();
    void changed();

    Folder folder_;
    std::string fileName_;
    Value::Object values_;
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
