/*
 * Shows a greeting that doubles as an input field, and keeps the name in a local store. Focus
 * swaps the greeting for the bare name, each change is compared with the developer code, and
 * leaving the field saves the text and greets again.
 */
#include "host/app/PlayerNameField.h"

#include "host/bridges/Kivo.h"
#include "host/core/ServiceSettings.h"
#include "runtime/base/Text.h"
#include "runtime/storage/LocalStore.h"

namespace host {

namespace {

constexpr char NAME_KEY[] = "name";
constexpr char DEFAULT_NAME[] = "Player";

rt::LocalStore& nameStore()
{
    return rt::localStores().open("sel_name");
}

} // namespace

void PlayerNameField::bindName(std::shared_ptr<rt::TextField> field)
{
    playerNameField_ = std::move(field);
    // Also writes the name back, so a first run stores "Player".
    keepName(nameStore().get(NAME_KEY).text().value_or(""));

    // Drops the listeners on the field bound before.
    listeners_.clear();
    listeners_ += playerNameField_->addEventListener(rt::Node::FOCUS_IN, [this] { clearPlayerName(); });
    listeners_ += playerNameField_->addEventListener(rt::Node::FOCUS_OUT, [this] { setPlayerName(); });
    listeners_ += playerNameField_->addEventListener(rt::TextField::CHANGE, [this] { checkPlayerName(); });
}

void PlayerNameField::bindDeviceId(std::shared_ptr<rt::TextField> field)
{
    deviceIdField_ = std::move(field);
    deviceIdField_->setVisible(false);
    deviceIdField_->setText(Kivo::getKivo().value_or(""));
}

void PlayerNameField::clearPlayerName()
{
    playerNameField_->setText(playerName_);
}

void PlayerNameField::setPlayerName()
{
    // Must come before keepName, which replaces the typed text with the greeting.
    checkPlayerName();
    keepName(playerNameField_->text());
}

void PlayerNameField::checkPlayerName()
{
    const std::string code = rt::toLower(serviceSetting("developerCode"));
    // Without the test for an empty code, an empty field would match an unset one.
    if (deviceIdField_)
        deviceIdField_->setVisible(!code.empty() && rt::toLower(playerNameField_->text()) == code);
}

void PlayerNameField::keepName(std::string name)
{
    playerName_ = name.empty() ? DEFAULT_NAME : std::move(name);
    nameStore().set(NAME_KEY, playerName_);
    nameStore().flush();
    playerNameField_->setText("Welcome " + playerName_);
}

} // namespace host
