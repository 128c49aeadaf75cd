#pragma once

#include "runtime/display/TextField.h"

namespace host {

/// The picker's greeting, in which the player can write a name that lasts from run to run. Games never learn it.
/// Writing the setting `developerCode` there uncovers the device's id, for support.
class PlayerNameField
{
public:
    /// Each takes the place of the field that was bound before.
    void bindName(std::shared_ptr<rt::TextField> field);
    void bindDeviceId(std::shared_ptr<rt::TextField> field);

private:
    void clearPlayerName();
    void setPlayerName();
    void checkPlayerName();
    void keepName(std::string name);

    std::string playerName_;
    std::shared_ptr<rt::TextField> playerNameField_;
    std::shared_ptr<rt::TextField> deviceIdField_;
    rt::Subscriptions listeners_;
};

} // namespace host
