#pragma once

#include "host/promotion/DailyLevelFileLoader.h"
#include "host/promotion/DailyLevelUpdaterUI.h"
#include "host/ui/OwnedNode.h"

#include <list>

namespace host {

/// One content update: it fetches the game-data service's list of files, and downloads those that have changed into
/// the app storage, where `FileStorage` prefers them to the packaged ones (docs/modules.md).
class DailyLevelUpdater
{
public:
    /// Starts at once. `onComplete` is called once, however the update ends, and never inside this call.
    DailyLevelUpdater(rt::Container& stage, const std::string& gameName, rt::Action onComplete);

private:
    void onList(const rt::Reply& reply);
    void startDownloads(const rt::Reply& list);
    void updateView();
    void end();

    rt::Action onComplete_;
    std::string baseUrl_;
    OwnedNode<DailyLevelUpdaterUI> view_;
    std::list<DailyLevelFileLoader> loaders_;
    rt::Subscriptions running_;
};

} // namespace host
