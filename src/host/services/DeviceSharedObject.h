#pragma once

#include "host/core/PendingRequests.h"
#include "runtime/base/Singleton.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/storage/LocalStore.h"

namespace host {

/// Values that belong to the device rather than to one app: a local store, named by the device id and mirrored to the
/// device-store service. Keys that begin with "s." or "s:" come from the service and are never sent back.
///
/// A build may have no store (setting `dso` "skip"), and `getInstance()` is then null. `read` and `write` allow for it.
class DeviceSharedObject : public rt::EventDispatcher, public rt::Singleton<DeviceSharedObject>
{
public:
    /// After every reply that has been taken in, even once the store is offline.
    static constexpr rt::EventType<rt::Event> EVENT_SYNCED{"dso_synced"};
    /// At most once.
    static constexpr rt::EventType<rt::Event> EVENT_OFFLINE{"dso_offline"};
    static constexpr rt::Milliseconds FETCH_TIMEOUT{20000};

    /// Makes the application's store.
    static DeviceSharedObject& prefetch(const std::string& deviceID, const std::string& currentPackageName = {},
                                        const std::string& context = {});
    /// Null when the key has no value or there is no store.
    static rt::Value read(std::string_view key);
    /// Sets the value and flushes. Does nothing when there is no store.
    static void write(std::string_view key, rt::Value value);
    /// The key under which this app keeps `name`, apart from the device's other apps: "air.APPLICATION-ID_NAME".
    static std::string appKey(std::string_view name);

    /// Fetches the values, unless an earlier store has done so for this device.
    explicit DeviceSharedObject(std::string deviceID, std::string currentPackageName = {}, std::string context = {});

    /// What is written here reaches the service with the next flush.
    rt::LocalStore& data() const { return local_; }
    bool synced() const { return synced_; }
    const rt::Value& getServerSetting(std::string_view setting) const;
    rt::Value::List getPackageNames() const;

    /// Sends the values and saves them. Gives "flushed", or "pending" when they could not be saved. Local stores
    /// have no quota, so there is no space to reserve.
    std::string flush(int minDiskSpace = 0);
    void setProperty(std::string_view propertyName, rt::Value value = {});
    /// The service takes only the whole store, whichever value has changed.
    void setDirty(std::string_view /*propertyName*/) { sendValues(); }
    void transmitEvent(const std::string& event, const rt::Value& data = rt::Value::Object());
    void close() { flush(); }

    /// A store is shared with the device's other apps, so it is never emptied, and it has no peers but its service.
    void clear() {}
    [[noreturn]] void connect(const rt::Value& connection, const rt::Value& params = {});
    [[noreturn]] void send(const rt::Value::List& arguments = {});

    void dsoOffline();
    /// Writes every value to the debug log.
    void dump() const;

private:
    void fetch();
    void sendValues();
    void request(std::string_view path, const std::optional<rt::Value>& body = {});
    void onReply(const rt::Reply& reply);
    /// Throws `std::runtime_error`, and then changes nothing.
    void takeIn(const rt::Value& reply);

    std::string kivo_;
    std::string packageName_;
    std::string context_;
    rt::LocalStore& local_;
    bool synced_ = false;
    bool offline_ = false;
    rt::Timer timeout_;
    PendingRequests requests_;
};

} // namespace host
