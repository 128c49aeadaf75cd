/*
 * Opens the device-wide store and answers its synced and offline notices once the rest of the
 * start-up is done. startDSO subscribes to both, and whenReleased either queues an answer in held_
 * or runs it, depending on whether container_ is set. release sets that pointer and runs the
 * queue. A sync then fills in defaults, raises the stored message, saves, and tells the container;
 * going offline only dumps the values and tells it.
 */
#include "host/app/DeviceStoreStartup.h"

#include "host/app/DeviceSetup.h"
#include "host/bridges/Kivo.h"
#include "host/core/ALSettings.h"
#include "host/core/WrapperSlots.h"
#include "host/promotion/overlays/OverlayManager.h"
#include "host/services/DeviceSharedObject.h"
#include "runtime/base/Text.h"

namespace host {

namespace {

void applyDefaults(rt::LocalStore& data)
{
    textDebug("Found dso default values");
    for (const std::string& item : ALSettings::getList("dso")) {
        const auto [name, value] = SettingPair::parse(item);
        // A stored value wins over the default: with 5 stored and a default of 10, the 5 stays.
        // Defaults therefore take effect only for names that the store does not have yet.
        if (const rt::Value& stored = data.get(name); !stored.isNull()) {
            textDebug("Variable:" + name + " already exists. With a value of:" + stored.toString());
            continue;
        }
        textDebug("Variable:" + name + " does not exist yet.  Setting default value of :" + rt::orNull(value));
        // An item without a value is logged but writes nothing, so its name stays absent from the
        // store.
        if (value)
            data.set(name, *value);
    }
}

// The message's value is itself the location that is handed to the overlays. Once raised, it is
// overwritten, so the same location is not raised again at the next start.
void raiseMessage(rt::LocalStore& data)
{
    const std::string key = DeviceSharedObject::appKey("message");
    textDebug("Checking for:" + key);
    if (data.get(key).isNull()) {
        textDebug("No Message Found");
    } else {
        const std::string location = data.get(key).toString();
        textDebug("Message of:" + location);
        OverlayManager::checkOverlaysWithGameLocation(location);
        data.set(key, "complete");
    }
    // Writes a fixed message back whether or not one was found, so that the next start has one to
    // raise.
    if (ALSettings::is("clr", "true"))
        data.set(key, "appgratis.xml");
}

} // namespace

void DeviceStoreStartup::startDSO()
{
    const std::optional<std::string> context = ALSettings::getSetting("ctx");
    textDebug("Starting DSO with context:" + rt::orNull(context));
    // No store is opened in this case, so neither notice comes and the container hears of neither
    // success nor failure.
    if (ALSettings::is("dso", "skip"))
        return;

    const std::string kivo = rt::orNull(Kivo::getKivo());
    textDebug("kivo:" + kivo);
    deviceLog("kivo:" + kivo);
    DeviceSharedObject& store =
        DeviceSharedObject::prefetch(kivo, rt::orNull(Kivo::getPackageName()), context.value_or(""));

    // Cancels itself at the first sync, so defaults and message are handled once. The offline
    // subscription stays.
    onSynced_ = store.addEventListener(DeviceSharedObject::EVENT_SYNCED, [this] {
        onSynced_.cancel();
        whenReleased([this] { dsoReady(); });
    });
    onOffline_ =
        store.addEventListener(DeviceSharedObject::EVENT_OFFLINE, [this] { whenReleased([this] { dsoOffline(); }); });
}

// The container is kept by pointer and must outlive this object's use of it. The zero delay puts
// the work after the caller has finished.
void DeviceStoreStartup::release(GameWrapper& container)
{
    // The overlays that have just been registered are read first.
    releasing_.start(rt::Milliseconds(0), [this, &container] {
        // Set before the queue runs, because the answers call the container through this pointer.
        // From here on whenReleased runs a new answer at once.
        container_ = &container;
        for (const rt::Action& answer : std::exchange(held_, {}))
            answer();
    });
}

void DeviceStoreStartup::whenReleased(rt::Action answer)
{
    if (container_)
        answer();
    else
        held_.push_back(std::move(answer));
}

// Needs container_ to be set, which whenReleased ensures. The container is told last, so it finds
// the defaults already in place, and it is told even without setting `dso`.
void DeviceStoreStartup::dsoReady() const
{
    textDebug("DSO is ready.  Check for any default variables.");
    if (ALSettings::has("dso")) {
        DeviceSharedObject& store = *DeviceSharedObject::getInstance();
        applyDefaults(store.data());
        store.dump();
        raiseMessage(store.data());
        store.flush();
    }
    container_->onDSOReady();
}

void DeviceStoreStartup::dsoOffline() const
{
    textDebug("DSO is offline.  Dumping values.");
    DeviceSharedObject::getInstance()->dump();
    container_->onDSOFailed();
}

} // namespace host
