#pragma once

#include "runtime/data/Value.h"
#include "runtime/modules/Domain.h"

namespace test {

/// The controls of the tests' own game module, "testgame.qfm", which talks to the host through the real client. It logs
/// "ready" in the handshake and carries a GPU layer. A click on "quitBtn" quits, and one on "failBtn" throws.
class TestGame : public rt::Definition
{
public:
    static constexpr char QUALIFIED_NAME[] = "test.TestGame";
    static constexpr char GAME_ID[] = "com.example.testgame";

    virtual void send(const std::string& command, const rt::Value::List& arguments = {}) = 0;
    /// Null for a call that fails, which the client reports to the host's log.
    virtual rt::Value call(const std::string& method, const rt::Value::List& arguments = {}) = 0;
    /// From now on the game answers a `QFGameEvent` of that type with a command, from inside its listener.
    virtual void sendOn(const std::string& eventType, const std::string& command) = 0;
    virtual void setHandlesBackButton(bool handles) = 0;

    bool gpuLayerTouchable = true;
};

} // namespace test
