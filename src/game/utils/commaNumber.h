#pragma once

#include <cstdint>
#include <string>

namespace game::commaNumber {

/// A score as it is shown, with a comma between groups of three digits. A negative number gets none.
std::string processNumber(std::int64_t num);

} // namespace game::commaNumber
