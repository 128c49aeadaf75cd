#pragma once

#include "runtime/base/Singleton.h"
#include "runtime/events/Callback.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Runs action texts, "name,argument,argument;name...", by the callbacks registered under each name. Nothing is trimmed
/// and there is no escape.
class ActionManager : public rt::Singleton<ActionManager>
{
public:
    /// Callbacks under this name are given, whole, every action that has none of its own.
    static constexpr char DEFAULT[] = "DEFAULT";
    /// The callback takes up to two texts, and is called only for an action with just as many arguments.
    template <class Function>
    static void registerAction(const std::string& action, Function callback)
    {
        using Text = const std::string&;
        if constexpr (std::is_invocable_v<Function&>)
            add(action, {0, [callback](const Arguments&) { callback(); }});
        else if constexpr (std::is_invocable_v<Function&, Text>)
            add(action, {1, [callback](const Arguments& given) { callback(given[0]); }});
        else
            add(action, {2, [callback](const Arguments& given) { callback(given[0], given[1]); }});
    }

    static void doAction(std::string_view call);

private:
    using Arguments = std::vector<std::string>;
    struct Handler
    {
        std::size_t argumentCount;
        rt::Callback<void(const Arguments&)> callback;
    };

    static void add(const std::string& action, Handler handler);
    bool mayRun(const std::string& piece);
    void run(const std::string& piece);
    void callHandlers(const std::string& action, const Arguments& arguments);

    std::map<std::string, std::vector<Handler>> handlers_;
    int depth_ = 0;
    /// Of the outermost action that is running: how many it has set off, and whether the rest are abandoned.
    int setOff_ = 0;
    bool cutOff_ = false;
};

} // namespace host
