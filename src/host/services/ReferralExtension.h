#pragma once

#include "runtime/base/Singleton.h"
#include "runtime/data/Value.h"

#include <deque>
#include <optional>
#include <string>

namespace host {

/// What the store reported about this install, and the notices that pass it on. No operation throws: each has an answer
/// for a device without the extension, and another for a call that fails.
class ReferralExtension : public rt::Singleton<ReferralExtension>
{
public:
    /// Tells each destination where the install came from, unless it knows already. `context` is the platform name.
    static void run(const std::string& context = "unknown");

    static void init();
    /// Nothing when the store gave no tag.
    static std::optional<std::string> getReferralTag();
    /// The referral's fields by name; nothing without the extension.
    static std::optional<rt::Value::Object> getReferral();
    static std::string getDeviceID();
    static std::string getPackageName();

    /// A log in memory, which is off at first.
    static void setLoggingEnabled(bool enabled);
    static void log(std::initializer_list<std::string_view> parts);
    /// Forgets all but the latest `truncateTo` entries, and gives those, one a line.
    static std::string getLog(std::size_t truncateTo = 100);

private:
    bool logging_ = false;
    std::deque<std::string> log_;
};

} // namespace host
