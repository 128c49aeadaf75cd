#pragma once

#include <stdexcept>

namespace rt {

/// Lets a static facade find an object that something else owns. The object made last is the instance for as long as
/// it lives, so destroying the owner leaves no trace.
template <class T>
class Singleton
{
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Null while there is none.
    static T* getInstance() { return static_cast<T*>(latest); }

protected:
    Singleton() { latest = this; }
    ~Singleton()
    {
        if (latest == this)
            latest = nullptr;
    }

    /// For the facade's own static operations, which cannot work without the object.
    static T& self()
    {
        if (!latest)
            throw std::logic_error("a service was used before it was made");
        return *getInstance();
    }

private:
    static inline Singleton* latest = nullptr;
};

} // namespace rt
