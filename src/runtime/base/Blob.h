#pragma once

#include <functional>
#include <string>

namespace rt {

/// The bytes of a file, which need not be in memory while nobody uses them.
class Blob
{
public:
    Blob(std::string bytes = {}) : read_([bytes = std::move(bytes)] { return bytes; }) {}
    explicit Blob(std::function<std::string()> read) : read_(std::move(read)) {}

    /// Throws `std::runtime_error` when the place that they are kept in has been damaged.
    std::string read() const { return read_(); }

private:
    std::function<std::string()> read_;
};

} // namespace rt
