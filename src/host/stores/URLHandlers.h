#pragma once

#include "host/core/IURLHandler.h"

namespace host {

/// Counts the link and hands it to the system.
class StandardURLHandler final : public IURLHandler
{
public:
    void handleURL(const SimpleURL& url) override;
};

/// Opens "nookdetails" links in the Nook shop.
class NookURLHandler final : public IURLHandler
{
public:
    void handleURL(const SimpleURL& url) override;
};

/// Opens "nabidetails" links in the Nabi store.
class NabiURLHandler final : public IURLHandler
{
public:
    void handleURL(const SimpleURL& url) override;
};

/// Opens "appplace" links as a view intent, and counts nothing.
class SnappCloudURLHandler final : public IURLHandler
{
public:
    void handleURL(const SimpleURL& url) override;
};

/// Ignores "something" links, and counts nothing.
class iOSURLHandler final : public IURLHandler
{
public:
    void handleURL(const SimpleURL& url) override;
};

} // namespace host
