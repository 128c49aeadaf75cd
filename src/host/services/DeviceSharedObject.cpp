/*
 * Keeps a device's values in a local store and exchanges them with the device-store service. The
 * first store made for a device in a run fetches the values with a GET; flushing or setting a
 * property posts the whole store, less the keys that came from the service. Replies to fetches,
 * sends and events alike end in `onReply`, which takes in a usable one and dispatches
 * EVENT_SYNCED, or else goes offline. Being offline is announced once and never taken back, but it
 * stops neither requests nor later replies.
 */
#include "host/services/DeviceSharedObject.h"

#include "host/core/ALSettings.h"
#include "host/core/FailureGuard.h"
#include "host/core/ServiceSettings.h"
#include "runtime/base/Console.h"
#include "runtime/data/Json.h"

#include <set>

namespace host {

namespace {

constexpr char SERVER_SETTING_PREFIX[] = "s.";
// The colon keeps this key apart from a server setting of the same name, which would be stored as
// "s.packageNames".
constexpr char PACKAGE_NAMES_KEY[] = "s:packageNames";

/// The devices whose values have been asked for in this run.
struct FetchCache : rt::Singleton<FetchCache>
{
    std::set<std::string> deviceIds;
};

bool isLocalOnly(std::string_view key)
{
    return key.starts_with(SERVER_SETTING_PREFIX) || key.starts_with("s:");
}

/// The ids come from outside, and a line break in one would begin a header of its own.
std::string headerValue(std::string text)
{
    // Compared as unsigned, so that the bytes of non-ASCII text, which are negative where `char`
    // is signed, are kept.
    std::erase_if(text, [](unsigned char c) { return c < ' '; });
    return text;
}

void logRequest(const rt::HttpRequest& request)
{
    constexpr char RULE[] = "|-----------------------";
    textDebug(RULE);
    textDebug("| DUMPING DSO REQUEST");
    textDebug(RULE);
    textDebug("| URI:     " + request.url);
    textDebug(std::string("| Method:  ") + (request.method == rt::HttpRequest::Method::Get ? "GET" : "POST"));
    textDebug("| Headers: (" + std::to_string(request.headers.size()) + " total)");
    for (const auto& [name, value] : request.headers)
        textDebug("|          " + name + ": " + value);
    textDebug(RULE);
}

/// A member of the reply that is of this kind, or is empty. Servers write an empty map and an empty list alike.
template <class Kind>
Kind memberOf(const rt::Value& reply, const std::string& name)
{
    // Asked for a map, a missing member or `[]` gives an empty one, while 5 throws and so refuses
    // the whole reply.
    const rt::Value& member = reply[name];
    if (const Kind* content = member.as<Kind>())
        return *content;
    if (member.isNull() || member == rt::Value::List() || member == rt::Value::Object())
        return {};
    throw std::runtime_error(name + " is of the wrong kind");
}

} // namespace

DeviceSharedObject& DeviceSharedObject::prefetch(const std::string& deviceID, const std::string& currentPackageName,
                                                 const std::string& context)
{
    return wrapper().own<DeviceSharedObject>(deviceID, currentPackageName, context);
}

rt::Value DeviceSharedObject::read(std::string_view key)
{
    const DeviceSharedObject* store = getInstance();
    return store ? store->data().get(key) : rt::Value();
}

void DeviceSharedObject::write(std::string_view key, rt::Value value)
{
    if (DeviceSharedObject* store = getInstance()) {
        store->data().set(key, std::move(value));
        store->flush();
    }
}

std::string DeviceSharedObject::appKey(std::string_view name)
{
    return ("air." + ALSettings::applicationId() + "_").append(name);
}

DeviceSharedObject::DeviceSharedObject(std::string deviceID, std::string currentPackageName, std::string context)
    : kivo_(std::move(deviceID)), packageName_(std::move(currentPackageName)), context_(std::move(context)),
      local_(rt::localStores().open(kivo_))
{
    // `insert` reports whether the id is new, so a second store for the same device skips the
    // fetch and becomes synced only through a reply to something it sends.
    if (wrapper().ensure<FetchCache>().deviceIds.insert(kivo_).second)
        fetch();
}

const rt::Value& DeviceSharedObject::getServerSetting(std::string_view setting) const
{
    return local_.get(std::string(SERVER_SETTING_PREFIX).append(setting));
}

rt::Value::List DeviceSharedObject::getPackageNames() const
{
    const auto* names = local_.get(PACKAGE_NAMES_KEY).as<rt::Value::List>();
    return names ? *names : rt::Value::List();
}

std::string DeviceSharedObject::flush(int /*minDiskSpace*/)
{
    // The result tells of the local save alone; how the sending went shows later, in `onReply`.
    sendValues();
    return local_.flush() ? "flushed" : "pending";
}

void DeviceSharedObject::setProperty(std::string_view propertyName, rt::Value value)
{
    local_.set(propertyName, std::move(value));
    sendValues();
}

void DeviceSharedObject::transmitEvent(const std::string& event, const rt::Value& data)
{
    request("event", rt::Value::Object{{"event", event}, {"data", data}});
}

void DeviceSharedObject::connect(const rt::Value& /*connection*/, const rt::Value& /*params*/)
{
    throw std::logic_error("connect() is unavailable for the DeviceSharedObject class");
}

void DeviceSharedObject::send(const rt::Value::List& /*arguments*/)
{
    throw std::logic_error("send() is unavailable for the DeviceSharedObject class");
}

void DeviceSharedObject::dsoOffline()
{
    // Set before the event goes out, so a listener that leads back here cannot dispatch it again.
    if (std::exchange(offline_, true))
        return;
    timeout_.stop();
    dispatchEvent(rt::Event(EVENT_OFFLINE));
}

void DeviceSharedObject::dump() const
{
    textDebug("Dump--------------");
    for (const auto& [key, value] : local_.values())
        textDebug(key + ": " + value.toString());
}

void DeviceSharedObject::fetch()
{
    if (context_ == "desktop") {
        dsoOffline();
        return;
    }
    // Started before the request, so that whatever reply comes can stop it. The request is not
    // cancelled when the 20 seconds run out: a late reply is still taken in.
    timeout_.start(FETCH_TIMEOUT, [this] {
        textDebug("Manual Timeout triggered.  DSO if offline.");
        dsoOffline();
    });
    request("");
}

void DeviceSharedObject::sendValues()
{
    rt::Value::Object values = local_.values();
    std::erase_if(values, [](const auto& entry) { return isLocalOnly(entry.first); });
    request("", std::move(values));
}

void DeviceSharedObject::request(std::string_view path, const std::optional<rt::Value>& body)
{
    // A body decides the method, even an empty one: `sendValues` with nothing to send still posts
    // `{}`, while `fetch` passes none and so makes a GET.
    rt::HttpRequest request{.url = serviceUrl("deviceStoreUrl", path),
                            .method = body ? rt::HttpRequest::Method::Post : rt::HttpRequest::Method::Get,
                            .headers = {{"dso-kivo", headerValue(kivo_)},
                                        {"dso-package", headerValue(packageName_)},
                                        {"dso-ctx", headerValue(context_)}}};
    // Logged before the body is attached, so the dump leaves out the values and the Content-Type.
    logRequest(request);
    if (body) {
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = rt::toJson(*body);
    }
    requests_.send(request, [this](const rt::Reply& reply) { onReply(reply); });
}

void DeviceSharedObject::onReply(const rt::Reply& reply)
{
    if (!reply.ok()) {
        textDebug("DSO: IO Error event:" + reply.error);
        dsoOffline();
        return;
    }
    timeout_.stop();

    // A reply without subObjects returns early without throwing, so the absence of a failure does
    // not yet mean success.
    bool takenIn = false;
    const std::optional<std::string> failure = failureOf([&] {
        const rt::Value parsed = rt::parseJson(reply.body);
        if (parsed["subObjects"].isNull()) {
            rt::trace("API Error:" + reply.body);
            return;
        }
        takeIn(parsed);
        takenIn = true;
    });
    if (failure)
        rt::trace("Error:" + *failure);

    // Dispatched outside `failureOf`, so an exception from a listener is not taken for a bad
    // reply.
    if (takenIn)
        dispatchEvent(rt::Event(EVENT_SYNCED));
    else
        dsoOffline();
}

void DeviceSharedObject::takeIn(const rt::Value& reply)
{
    // A member of the wrong kind throws here, before the store is touched.
    auto changes = memberOf<rt::Value::Object>(reply, "subObjects");
    const auto serverSettings = memberOf<rt::Value::Object>(reply, "serverSettings");
    const auto packageNames = memberOf<rt::Value::List>(reply, "packageNames");

    // A setting {"x": 1} is stored as "s.x", and replaces a value that subObjects carries under
    // that key.
    for (const auto& [name, value] : serverSettings)
        changes.insert_or_assign(SERVER_SETTING_PREFIX + name, value);
    // Written even when the reply names none, so an old list does not linger.
    changes.insert_or_assign(PACKAGE_NAMES_KEY, packageNames);
    // Whole or not at all, so that a reply that would take the store past what can be read back leaves it as it was.
    try {
        local_.setAll(std::move(changes));
    } catch (const std::runtime_error& error) {
        rt::reportError("The device store's reply is refused, and the store stays as it was: " +
                        std::string(error.what()));
        // Passed on so that `onReply` goes offline instead of announcing a sync.
        throw;
    }
    synced_ = true;
    local_.flush();
}

} // namespace host
