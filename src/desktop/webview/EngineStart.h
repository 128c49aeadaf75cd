#pragma once

namespace desktop {

/// Readies the process for its first web page. The engine aborts the process when it lacks something, so this looks
/// first, and throws `std::runtime_error` instead.
void prepareWebEngine();

} // namespace desktop
