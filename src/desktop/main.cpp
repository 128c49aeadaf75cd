/*
 * Starts the program: the command line comes first, then the build's descriptor and a device's
 * description if one is named, then the display, the ports, the runtime on top of them, and last
 * Qt's event loop. What `run` makes lives in its local variables, which are destroyed in reverse,
 * so their order of declaration matters. Exceptions end in `main`, which prints one line and
 * chooses the exit code.
 */
#include "desktop/ports/PluginHttpClient.h"
#include "desktop/ports/PluginWebEngine.h"
#include "desktop/ports/QtClock.h"
#include "desktop/ports/QtGraphics.h"
#include "desktop/ports/QtSystem.h"
#include "desktop/ports/QtWindowSystem.h"
#include "desktop/ports/SdlAudio.h"
#include "desktop/ports/StandardConsole.h"
#include "desktop/program/CommandLine.h"
#include "desktop/program/HeapKeeper.h"
#include "desktop/program/Installation.h"
#include "desktop/program/TerminationSignals.h"
#include "host/app/QFGameWrapper.h"
#include "runtime/Runtime.h"
#include "runtime/base/Budgets.h"
#include "runtime/device/Application.h"
#include "runtime/device/SimulatedDevice.h"
#include "runtime/storage/Folder.h"

#include <QApplication>
#include <QIcon>

#include <iostream>
#include <random>

namespace desktop {
namespace {

constexpr int USAGE_ERROR = 2;

/// Hands a file's text to `parse`, and names the file in any failure.
template <class Parse>
auto parseFile(const std::filesystem::path& file, Parse parse)
{
    const std::string text =
        rt::Folder(file.parent_path()).read(file.filename().string(), rt::budget::DESCRIPTION_BYTES);
    try {
        return parse(text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

/// Without a display Qt says several things and aborts; a player needs one line.
std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv)
{
    // In place only while the application is constructed; until then, messages that are not fatal
    // are dropped.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const auto&, const QString&) {
        if (type == QtFatalMsg) {
            std::cerr << "mirebloom: cannot open a display (is DISPLAY set?)\n";
            // Ends the process here, before Qt's own abort, and without running static
            // destructors.
            std::_Exit(EXIT_FAILURE);
        }
    });
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return application;
}

int run(const CommandLine& options, char** argv)
{
    const Installation installation;
    // Read before the display is opened, so that a malformed build file is reported even where
    // there is none.
    rt::Descriptor descriptor = parseFile(installation.buildFile(options.build, ".xml"), rt::Descriptor::parse);
    rt::SimulatedDevice device;
    if (options.device)
        parseFile(installation.buildFile(*options.device, ".json"), [&](const auto& json) { device.describe(json); });

    // Qt sees the program's name alone and none of its options. QApplication keeps a reference to
    // this count, so it has to be declared before the application and outlive it.
    int argc = 1;
    const auto application = connectToDisplay(argc, argv);
    // Closing the last window does not end the event loop, which then runs until something quits
    // it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName("mirebloom");
    QApplication::setWindowIcon(QIcon(QString::fromStdString(installation.package() / "icon.png")));

    const HeapKeeper heapKeeper;
    StandardConsole console;
    QtClock clock;
    QtGraphics graphics;
    QtWindowSystem windows;
    SdlAudio audio;
    PluginHttpClient http(installation.libraries());
    PluginWebEngine web(installation.libraries());
    QtSystem system;
    // Declared after the ports it is given, and so destroyed before them.
    const rt::Runtime runtime(
        {console, clock, graphics, windows, audio, http, web, system, device},
        {std::move(descriptor), "Mirebloom", installation.package(), Installation::dataHome(), std::random_device()()});

    const host::OwnedNode<> hostApplication(rt::stage().add<host::QFGameWrapper>());

    const TerminationSignals terminationSignals;
    // The context of the connection below. It is destroyed before the runtime, which disconnects
    // the lambda, so no change of state reaches `rt::application()` during the teardown.
    const QObject whileRunning;
    QObject::connect(application.get(), &QApplication::applicationStateChanged, &whileRunning,
                     [](Qt::ApplicationState state) { rt::application().setActive(state == Qt::ApplicationActive); });
    return QApplication::exec();
}

} // namespace
} // namespace desktop

int main(int argc, char** argv)
{
    // Holds while the options are parsed; once they are known, a failure ends with `EXIT_FAILURE`
    // instead.
    int failure = desktop::USAGE_ERROR;
    try {
        const auto options = desktop::CommandLine::parse({argv + 1, argv + argc});
        failure = EXIT_FAILURE;
        if (options.help)
            std::cout << desktop::CommandLine::USAGE;
        else if (options.version)
            std::cout << "mirebloom " MIREBLOOM_VERSION "\n";
        else
            return desktop::run(options, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "mirebloom: " << error.what() << '\n';
        return failure;
    }
}
