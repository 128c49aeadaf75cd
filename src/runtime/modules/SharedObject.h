#pragma once

#include <string>
#include <string_view>

namespace rt {

/// A module's code, mapped from memory. Each one is a copy of its own, with fresh statics.
class SharedObject
{
public:
    static constexpr std::string_view FILE_NAME = "module.so";

    /// Throws `std::runtime_error`, with the reason.
    explicit SharedObject(std::string_view bytes);
    SharedObject(const SharedObject&) = delete;
    SharedObject& operator=(const SharedObject&) = delete;
    ~SharedObject();

    /// Throws when the code has no such function.
    void* function(const char* name) const;

private:
    std::string path() const;

    /// Stays open as long as the code is mapped: the dynamic loader knows a library by its path, and would hand out
    /// this one again for another file that got the same number.
    int file_;
    void* handle_ = nullptr;
};

} // namespace rt
