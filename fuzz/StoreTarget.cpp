// A local store as it is found in the app's folder at start: whatever the file holds, reading it must stay within
// the memory and time that a store may cost, and a store that is no JSON object is set aside.

#include "Headless.h"
#include "Watch.h"
#include "runtime/base/Budgets.h"
#include "runtime/storage/LocalStore.h"

#include <filesystem>

namespace {

/// The game's store holds about 2,000 values, a few hundred KiB once read; one of as many values as a JSON text may
/// have takes some 20 MiB. Reading a store may take what building does, 32 MiB.
constexpr std::uint64_t STORE_HEAP_BYTES = 32 * rt::budget::MiB;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const rt::Folder folder(fuzz::runningRuntime().dataHome() / "fuzzed-stores");
    folder.write("fuzzed.json", fuzz::bytesOf(data, size));
    {
        const fuzz::Watch watch({STORE_HEAP_BYTES});
        const rt::LocalStore store(folder, "fuzzed");
        watch.check("reading a local store");
    }
    std::filesystem::remove_all(folder.path());
    return 0;
}
