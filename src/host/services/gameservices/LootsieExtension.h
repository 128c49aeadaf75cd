#pragma once

#include "host/bridges/Bridge.h"

#include <string>

namespace host {

/// The publisher's extension for the Lootsie rewards service. Everything throws when it is missing or a call fails.
class LootsieExtension
{
public:
    void init(const std::optional<std::string>& key) { extension_.call("initFunctionKey", {key}); }
    void showWebView() { extension_.call("showWebViewFunctionKey"); }

    void awardAchievement(std::string_view achievementId, std::string_view positionId = {})
    {
        extension_.call("showAchievementFunctionKey", {achievementId, positionId});
    }

private:
    rt::Extension& extension_ = Bridge{"com.vzl.LootsieExtension"}.require();
};

} // namespace host
