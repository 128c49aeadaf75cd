#pragma once

#include "runtime/net/Http.h"

#include <string_view>

namespace rt {

/// Whether it begins with "http://" or "https://", in any case.
bool isWebAddress(std::string_view address);

/// Leaves letters, digits and - _ . ! ~ * ' ( ) as they are and writes every other byte as "%" and two digits.
std::string percentEncode(std::string_view text);
/// "name=value&name=value", percent-encoded: a query, or the body of a form.
std::string encodeFields(const Fields& fields);

} // namespace rt
