#pragma once

#include "host/core/ContentLoader.h"

namespace host {

/// The loader of game modules. It has to read a module's bytes first and then run the code in them, which is how the
/// runtime's own loader works, and that one also checks the signature of code from outside the package.
using LocalLoader = ContentLoader;

} // namespace host
