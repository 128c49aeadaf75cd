/*
 * Loads three scenes, connects their buttons and text fields by the names of the children, and
 * ties the lock on the game's GPU layer to what is shown. The texts are kept here and written both
 * when they change and when a scene loads, so either may come first. The opt-in closes on a button
 * or an outcome, a result on its button or a timer.
 */
#include "host/ads/RewardScenes.h"

#include "host/core/WrapperSlots.h"
#include "host/ui/Screen.h"
#include "host/ui/StageButtonAdapter.h"
#include "runtime/time/Scheduler.h"

namespace host {

namespace {

// Passes on a plain flag and counts nothing, so a single unlock ends the lock however often it was
// set. Callers therefore check which scenes are up.
void lockInput(bool locked)
{
    textDebug(locked ? "RewardAdManager: input locked" : "RewardAdManager: input unlocked");
    setGpuLayerTouchable(!locked);
}

void logLoadError()
{
    textDebug("Error loading overlay");
}

} // namespace

RewardScenes::RewardScenes(rt::Action userOptIn, rt::Action userCancel)
    : userOptIn_(std::move(userOptIn)), userCancel_(std::move(userCancel)),
      failure_(
          "rewardFailure", [this](rt::Container& root) { findChildren(root); }, logLoadError),
      success_(
          "rewardSuccess", [this](rt::Container& root) { findChildren(root); }, logLoadError),
      optIn_(
          "brandOptIn",
          [this](rt::Container& root) {
              // Null if the root is not a clip; the opt-in is then shown without a return to its
              // first page.
              optInPages_ = dynamic_cast<rt::Clip*>(&root);
              findChildren(root);
          },
          logLoadError)
{
}

void RewardScenes::findChildren(const rt::Container& root)
{
    // All three scenes come through here, each bringing just some of these names. If two bring a
    // field of the same name, the one loaded later receives the texts. A child with such a name
    // that is no text field leaves the pointer null.
    for (const std::shared_ptr<rt::Node>& child : reachableChildren(root)) {
        const std::string& name = child->name();
        const auto field = std::dynamic_pointer_cast<rt::TextField>(child);
        if (name == "achievementText")
            titleField_ = field;
        else if (name == "rewardText")
            offerField_ = field;
        else if (name == "finalRewardText")
            confirmationField_ = field;
        else if (name == "btn_claimReward")
            StageButtonAdapter(child, "userOptIn", userOptIn_);
        else if (name == "btn_cancel")
            StageButtonAdapter(child, "userCancel", userCancel_);
        else if (name == "btn_closeFailure")
            StageButtonAdapter(child, "closeFailure", [this] { closeFailure(); });
        else if (name == "btn_closeConfirmation")
            StageButtonAdapter(child, "closeConfirmation", [this] { closeConfirmation(); });
    }
    writeTexts();
}

void RewardScenes::setTexts(RewardTexts texts)
{
    texts_ = std::move(texts);
    writeTexts();
}

void RewardScenes::writeTexts() const
{
    if (titleField_)
        titleField_->setText(texts_.videoTitle);
    if (offerField_)
        offerField_->setText(texts_.bonusOffer);
    if (confirmationField_)
        confirmationField_->setText(texts_.bonusConfirmation);
}

bool RewardScenes::showOptIn()
{
    if (optIn_.loaded() && !optIn_.shown()) {
        lockInput(true);
        // The clip may still stand on the page where the last opt-in ended.
        if (optInPages_)
            optInPages_->showFrame(1);
        optIn_.show();
    }
    return optIn_.shown();
}

bool RewardScenes::removeOptIn()
{
    const bool wasShown = optIn_.shown();
    optIn_.hide();
    return wasShown;
}

void RewardScenes::unlockUnlessShown() const
{
    if (!optIn_.shown() && !success_.shown() && !failure_.shown())
        lockInput(false);
}

void RewardScenes::showResult(HostScene& scene)
{
    // A result that is already up keeps its running timer and does not get a second one.
    if (!scene.loaded() || scene.shown())
        return;
    lockInput(true);
    scene.show();
    closeTimers_.push_back(rt::scheduler().after(RESULT_DURATION, [this] { onCloseTimer(); }));
}

void RewardScenes::onCloseTimer()
{
    // All timers have the same duration, so they fire in the order in which they were added, and
    // the front one is the one that has just fired.
    closeTimers_.pop_front();
    success_.hide();
    failure_.hide();
    lockInput(false);
}

void RewardScenes::close(HostScene& scene)
{
    // Without this check, closing a scene that is not up would release a lock that another scene
    // still needs.
    if (!scene.shown())
        return;
    scene.hide();
    lockInput(false);
}

} // namespace host
