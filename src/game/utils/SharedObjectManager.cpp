/*
 * Gives typed access to one named local store, which setupSharedObject() must open first. All
 * reads pass through getData() and all writes through setData(), so the check for an unopened
 * store sits in those two.
 */
#include "game/utils/SharedObjectManager.h"

#include "runtime/base/Text.h"

#include <algorithm>

namespace game {

void SharedObjectManager::setupSharedObject(std::string_view name)
{
    store_ = &rt::localStores().open(name);
}

rt::Value SharedObjectManager::getData(std::string_view key) const
{
    return store_ ? store_->get(key) : rt::Value();
}

void SharedObjectManager::setData(std::string_view key, rt::Value value)
{
    if (store_)
        store_->set(key, std::move(value));
}

void SharedObjectManager::setDefault(std::string_view key, rt::Value value)
{
    const rt::Value saved = getData(key);
    // The default's own kind picks the test. With a default of true, a saved 0.5 is not a Boolean,
    // so true replaces it.
    const bool usable = value.as<bool>() ? saved.as<bool>() != nullptr : saved.number().has_value();
    if (!usable)
        setData(key, std::move(value));
}

void SharedObjectManager::save()
{
    if (store_)
        store_->flush();
}

bool SharedObjectManager::getFlag(std::string_view key) const
{
    return getData(key).isTrue();
}

int SharedObjectManager::getInteger(std::string_view key, int least, int most) const
{
    // Clamping comes last, so an unset key read with the range 1 to 160 gives 1, not 0.
    return std::clamp(rt::toInt(getData(key).number().value_or(0)), least, most);
}

rt::Point SharedObjectManager::getPoint(std::string_view key) const
{
    const rt::Value point = getData(key);
    return {point["x"].number().value_or(0), point["y"].number().value_or(0)};
}

void SharedObjectManager::setPoint(std::string_view key, rt::Point point)
{
    setData(key, rt::Value::Object{{"x", point.x}, {"y", point.y}});
}

} // namespace game
