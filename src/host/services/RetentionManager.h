#pragma once

#include "host/services/MenuButton.h"
#include "host/ui/HostScene.h"
#include "runtime/base/Singleton.h"

#include <optional>

namespace host {

/// Invites the player to the newsletter, if setting `eml` is present: by a button on the main menu, and by a scene that
/// takes the place of one advert. Both open the mail composer on a message that the player is free not to send.
class RetentionManager : public rt::Singleton<RetentionManager>
{
public:
    RetentionManager();

    /// Makes the manager if start-up has not yet.
    static RetentionManager& getInstance();

    static void receiveGameState(const std::string& gameState);
    /// False, so that the advert goes on, when the feature or the scene is off or the scene has not loaded.
    static bool showEmailSignUpAd();

    /// `fromSource` is "fromMenu" or "fromAd", which the list can tell apart by the subject.
    void sendEmail(std::string_view fromSource) const;

private:
    void placeButton() const;
    void onSceneLoaded(const rt::Container& root);
    void bindButtons(const rt::Container& root);
    void showScene();
    void closeScene();

    bool useEmail_;
    std::string signUpSource_;
    std::string listAddress_;
    /// Both are there while the feature is on.
    std::optional<MenuButton> button_;
    std::optional<HostScene> scene_;
};

} // namespace host
