// A module from outside the package: written to app storage, loaded through the real loader, shown on the stage and
// painted. Whatever the module holds, loading and showing it must stay within the heap that the program has beside
// its own content, and within a second of the main thread.

#include "Headless.h"
#include "ModuleMutator.h"
#include "Watch.h"
#include "runtime/base/Budgets.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/Loader.h"
#include "runtime/net/Fetch.h"
#include "runtime/storage/Folder.h"

namespace {

/// The program's ceiling, less its base. What every kind of budget may hold at once adds up to this, so one input
/// alone must never pass it.
constexpr std::uint64_t SHOWN_MODULE_HEAP_BYTES = rt::budget::CEILING_BYTES - rt::budget::BASE_BYTES;
constexpr int FRAMES_SHOWN = 3;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    test::RuntimeHarness& harness = fuzz::freshRuntime();
    rt::appStorage().write("fuzzed.qfm", fuzz::bytesOf(data, size));

    const fuzz::Watch watch({SHOWN_MODULE_HEAP_BYTES});
    const auto loader = rt::stage().add<rt::Loader>();
    bool ended = false;
    rt::Subscriptions listeners;
    listeners += loader->addEventListener(rt::LoaderEvent::COMPLETE, [&] { ended = true; });
    listeners += loader->addEventListener(rt::LoaderEvent::FAILED, [&](rt::LoaderEvent& event) {
        ended = true;
        fuzz::noteRefusal(event.text);
    });
    loader->load(rt::appStorageAddress("fuzzed.qfm"));
    harness.waitUntil([&] { return ended; });
    harness.advanceFrames(FRAMES_SHOWN);
    rt::stage().snapshot();
    watch.check("loading and showing a module from app storage");
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    return fuzz::mutateModule(data, size, maxSize, seed);
}
