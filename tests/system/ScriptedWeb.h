#pragma once

#include "runtime/net/WebView.h"

#include <vector>

namespace test {

/// Web pages that do nothing by themselves: a test calls their handlers, at moments that no real page can be held to.
class ScriptedWeb final : public rt::WebEngine
{
public:
    struct Page final : rt::WebPage
    {
        Page(std::vector<Page*>& open, rt::WebViewHandlers given) : all(open), handlers(std::move(given))
        {
            all.push_back(this);
        }
        ~Page() override { std::erase(all, this); }

        void load(const std::string& address) override { url = address; }
        void place(const rt::Rect& where, double) override { area = where; }
        void setVisible(bool shown) override { visible = shown; }
        std::string title() const override { return "A page"; }
        std::string location() const override { return url; }

        std::vector<Page*>& all;
        rt::WebViewHandlers handlers;
        std::string url;
        /// In the window.
        rt::Rect area;
        bool visible = false;
    };

    std::unique_ptr<rt::WebPage> createPage(rt::Window&, rt::WebViewHandlers handlers) override
    {
        return std::make_unique<Page>(pages, std::move(handlers));
    }

    std::vector<Page*> pages;
};

} // namespace test
