#pragma once

#include "runtime/base/Console.h"
#include "runtime/data/Descriptor.h"
#include "runtime/device/NativeBridge.h"
#include "runtime/device/System.h"
#include "runtime/media/Audio.h"
#include "runtime/net/Http.h"
#include "runtime/net/WebView.h"
#include "runtime/time/Clock.h"

#include <filesystem>

namespace rt {

/// Everything that the runtime needs of the machine. All of it outlives the runtime.
struct Ports
{
    Console& console;
    Clock& clock;
    Graphics& graphics;
    WindowSystem& windows;
    Audio& audio;
    HttpClient& http;
    WebEngine& web;
    System& system;
    NativeBridge& bridge;
};

struct RuntimeOptions
{
    Descriptor descriptor;
    std::string windowTitle;
    std::filesystem::path packageFolder;
    /// The application keeps its files in a folder of this one, named by its id.
    std::filesystem::path dataHome;
    std::uint64_t randomSeed = 0;
};

/// One running application: the owner of what `stage()`, `scheduler()` and their like give. There is one at a time.
class Runtime
{
public:
    /// Opens the first window.
    Runtime(const Ports& ports, RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Empties the stage, unloads every module and writes the stores.
    ~Runtime();
};

} // namespace rt
