#pragma once

#include "host/app/QFGameWrapper.h"
#include "runtime/data/Descriptor.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeHarness.h"
#include "support/TestGame.h"

namespace test {

/// The whole application on a `RuntimeHarness`, with every one of its services at one server on loopback.
///
///     AppHarness app;
///     app.useTestGame();
///     app.start({{"ctx", "googleplay"}, {"gsa", "true"}});
///     app.game().call("reportGameState", {"main_menu"});
class AppHarness : public RuntimeHarness
{
public:
    using Table = rt::Descriptor::Table;
    using Lines = std::vector<std::string>;

    struct DirectCall
    {
        std::string method;
        rt::Value::List arguments;
    };

    AppHarness();
    ~AppHarness() override;

    /// Makes `build` the descriptor builds/NAME.xml, just as it is.
    void useBuild(const std::string& name);
    /// Gives `build` the addresses that it has at first.
    void useLoopbackServer();
    /// Puts the tests' own module in the place of the game.
    void useTestGame();

    /// Starts the application, after stopping any earlier one, and lets no time pass: "Loading..." shows. `description`
    /// holds build settings for this run, over those of `build`. What this class records begins afresh.
    void launch(const Table& description = {}, std::uint64_t seed = 1);
    /// `launch`, the second until the delayed start-up, and `awaitGame`.
    void start(const Table& description = {}, std::uint64_t seed = 1);
    /// Lets time pass until the game that is being loaded, if any, has been connected or has failed to load.
    void awaitGame();
    /// Destroys the application object, and leaves the runtime running.
    void endApplication();
    void stop() override;

    /// These throw while there is no such thing.
    host::QFGameWrapper& application() const;
    host::AppController& controller() const;
    host::GameWrapper& container() const { return controller().gameWrapper(); }
    TestGame& game() const;

    /// Takes the application to the background, or brings it back.
    void setActive(bool active);

    /// Whether a line of the debug log holds `text`.
    bool logged(std::string_view text) const;
    /// Once all requests have ended: the statistics that the server has got, each as its code, followed by ":" and its
    /// data if it has any. They are sorted, since requests overtake one another.
    Lines statistics();

    /// Gives what a record holds, and empties it.
    template <class Record>
    static Record take(Record& record)
    {
        return std::exchange(record, {});
    }

    /// The notices that have reached the game's client since the last call, those that it drops too.
    Lines takeNotices();

    LoopbackServer server;
    /// At first: the id "com.example.test", the context "amazon" and no splash. `gameDataUrl` is the server's root,
    /// and each other address is a folder there: dso/, coins/, moregames/, partner/, adverts/ and install/.
    rt::Descriptor build;

    /// Every line of the debug log, whatever setting `dbg` says.
    Lines debugLog;
    /// The names of the game's commands, each noted when the host has handled it.
    Lines commands;
    /// The direct calls that the game has made since its handshake.
    std::vector<DirectCall> directCalls;

private:
    class Application;
    class CallRecorder;

    void listenToGame();

    std::shared_ptr<Application> application_;
    std::unique_ptr<CallRecorder> recorder_;
    rt::Subscription listening_;
    std::size_t noticesReadUpTo_ = 0;
};

} // namespace test
