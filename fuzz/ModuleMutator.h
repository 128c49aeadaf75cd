#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

/// libFuzzer's custom mutation of a module. A zip of XML rarely survives a change of its bytes, so this unpacks the
/// module, changes one of its XML documents as a scene's author might (copies of an element, extreme numbers, long
/// texts, more children) and packs it again, deflated, so that what unfolds large stays small. Now and then, and for
/// bytes that are no zip, it changes the bytes as they are.
std::size_t mutateModule(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed);

} // namespace fuzz
