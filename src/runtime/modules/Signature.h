#pragma once

#include "runtime/modules/Archive.h"

namespace rt {

/// Throws `std::runtime_error`, with the reason, unless the archive's "module.sig" is an Ed25519 signature of all its
/// other files, made for `publicKey`: the base64 line of the key's PEM file.
///
/// What is signed is, for each file in the order of their names: the name, a zero byte, the size in decimal, a zero
/// byte and the content.
void requireSignature(const Archive& archive, std::string_view publicKey);

} // namespace rt
