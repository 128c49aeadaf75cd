/*
 * Splits an action text into pieces and hands each to the callbacks registered under its first
 * word. A callback may call doAction again, so depth_, setOff_ and cutOff_ follow the whole nested
 * chain and stop one that would not end.
 */
#include "host/promotion/overlays/ActionManager.h"

#include "host/core/WrapperSlots.h"
#include "runtime/base/Budgets.h"
#include "runtime/base/Console.h"
#include "runtime/base/Text.h"

namespace host {

void ActionManager::add(const std::string& action, Handler handler)
{
    wrapper().ensure<ActionManager>().handlers_[action].push_back(std::move(handler));
}

void ActionManager::doAction(std::string_view call)
{
    auto& manager = wrapper().ensure<ActionManager>();
    for (const std::string& piece : rt::split(call, ";")) {
        if (manager.mayRun(piece))
            manager.run(piece);
    }
}

bool ActionManager::mayRun(const std::string& piece)
{
    // Depth 0 means a fresh outermost piece, which starts a new count and is not counted itself.
    // Once cutOff_ is set, nested pieces are refused until the chain has unwound to depth 0.
    if (depth_ == 0) {
        setOff_ = 0;
        cutOff_ = false;
    } else if (!cutOff_ && (depth_ >= static_cast<int>(rt::budget::ACTION_DEPTH) ||
                            ++setOff_ > static_cast<int>(rt::budget::ACTIONS_SET_OFF))) {
        // All of the chain: if only its deepest call were refused, a menu with two such actions would run for ages.
        cutOff_ = true;
        textDebug("Actions set each other off without end, " + rt::budget::describe(rt::budget::ACTION_DEPTH, "deep") +
                  " or " + rt::budget::describe(rt::budget::ACTIONS_SET_OFF, "in all") +
                  " at most. Cut off at:" + piece);
    }
    return !cutOff_;
}

void ActionManager::run(const std::string& piece)
{
    // "setVar,key,value" gives the action "setVar" and the arguments "key" and "value".
    Arguments arguments = rt::split(piece, ",");
    const std::string action = arguments.front();
    arguments.erase(arguments.begin());

    if (handlers_.contains(action)) {
        callHandlers(action, arguments);
        return;
    }
    rt::trace("Unhandled action:" + action);
    if (handlers_.contains(DEFAULT)) {
        rt::trace("Passing to the default handler:" + piece);
        // The piece goes as a single argument, commas included, so only a default callback that
        // takes one text is called.
        callHandlers(DEFAULT, {piece});
    }
}

void ActionManager::callHandlers(const std::string& action, const Arguments& arguments)
{
    // A copy, since a callback may register another.
    const std::vector<Handler> handlers = handlers_.at(action);
    // Raised while callbacks run, so that a doAction inside them counts as nested.
    ++depth_;
    for (const Handler& handler : handlers) {
        if (handler.argumentCount == arguments.size())
            handler.callback.callGuarded(arguments);
        else
            textDebug("Wrong number of arguments for action:" + action);
    }
    --depth_;
}

} // namespace host
