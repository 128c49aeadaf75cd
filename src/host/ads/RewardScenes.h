#pragma once

#include "host/ui/HostScene.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/time/Clock.h"

#include <deque>

namespace host {

/// What a game says about its reward.
struct RewardTexts
{
    std::string videoTitle = "initial";
    std::string bonusOffer = "initial";
    std::string bonusConfirmation = "initial";
};

/// The opt-in that comes before a rewarded video and the two results that come after it. While one of them is up, a
/// game's GPU layer takes no input. A scene that has not loaded is left out.
class RewardScenes
{
public:
    static constexpr rt::Milliseconds RESULT_DURATION{10000};

    /// Starts loading. The actions are those of the opt-in's two final buttons.
    RewardScenes(rt::Action userOptIn, rt::Action userCancel);

    void setTexts(RewardTexts texts);
    const RewardTexts& texts() const { return texts_; }

    /// On its first page, unless it is up already. False when it has not loaded.
    bool showOptIn();
    void closeOptIn() { close(optIn_); }
    /// Leaves the input locked, for the result that follows. False when the opt-in was not up.
    bool removeOptIn();
    void showSuccess() { showResult(success_); }
    void showFailure() { showResult(failure_); }
    /// For when no result may have followed.
    void unlockUnlessShown() const;

private:
    void findChildren(const rt::Container& root);
    void writeTexts() const;
    void showResult(HostScene& scene);
    void closeConfirmation() { close(success_); }
    void closeFailure() { close(failure_); }
    void onCloseTimer();
    static void close(HostScene& scene);

    rt::Action userOptIn_;
    rt::Action userCancel_;
    RewardTexts texts_;

    HostScene failure_;
    HostScene success_;
    HostScene optIn_;
    /// Null until a scene has brought them.
    rt::Clip* optInPages_ = nullptr;
    std::shared_ptr<rt::TextField> titleField_;
    std::shared_ptr<rt::TextField> offerField_;
    std::shared_ptr<rt::TextField> confirmationField_;

    /// One for each time that a result was shown, the oldest first.
    std::deque<rt::Subscription> closeTimers_;
};

} // namespace host
