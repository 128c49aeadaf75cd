#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/base/Singleton.h"
#include "runtime/storage/LocalStore.h"

#include <limits>

namespace game {

/// The game's saved data. The store writes itself soon after a change, so nobody needs to ask it to.
///
/// The file is the player's to edit or damage: the typed readers take a value of another kind as unset.
class SharedObjectManager : public rt::Singleton<SharedObjectManager>
{
public:
    /// Opens the named store. Until then every key is unset and nothing can be stored.
    void setupSharedObject(std::string_view name);

    /// Null when the key is unset.
    rt::Value getData(std::string_view key) const;
    /// A value that would take the store past what it can read back at the next start is refused, with a line, and
    /// the key keeps what it held.
    void setData(std::string_view key, rt::Value value);
    /// Stores `value` unless the key already holds a Boolean or a number, whichever `value` is.
    void setDefault(std::string_view key, rt::Value value);

    /// Writes the store now, rather than within the second.
    void save();

    /// False when unset.
    bool getFlag(std::string_view key) const;
    /// 0 when unset. The result is brought into the range, which by default leaves room to count on.
    int getInteger(std::string_view key, int least = 0, int most = std::numeric_limits<int>::max() - 1) const;
    /// The origin when unset.
    rt::Point getPoint(std::string_view key) const;
    void setPoint(std::string_view key, rt::Point point);

private:
    rt::LocalStore* store_ = nullptr;
};

/// The running game's saved data.
inline SharedObjectManager& savedData()
{
    return *SharedObjectManager::getInstance();
}

} // namespace game
