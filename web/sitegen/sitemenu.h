#pragma once

#include <string>

#include "web/sitegen/sitesettings.h"
#include "web/sitegen/sitesource.h"

namespace quorvel {

// Builds the menus of the generated pages from the menu fragments: one line
// (ended by CR) per item, between the head and the foot. Link texts are
// HTML-escaped.
class SiteMenu {
  public:
    SiteMenu(MenuFragments fragments, std::string extension)
        : fragments_(std::move(fragments)), extension_(std::move(extension)) {}

    // The index page's menu: the categories, two spacer items, the articles
    // of the text folder itself.
    std::string mainMenu(const SiteSource& source) const;
    // A category page's menu: «Главная» and the category's articles.
    std::string categoryMenu(const Category& category) const;
    // A category article's menu: «Главная» and its category.
    std::string categoryArticleMenu(const Category& category) const;
    // The menu of an article in the text folder itself: «Главная» only.
    std::string shortMenu() const;

  private:
    std::string item(const std::string& stem, const std::string& text) const;
    std::string homeItem() const;
    std::string spacer() const;
    std::string wrap(const std::string& items) const;

    MenuFragments fragments_;
    std::string extension_;
};

} // namespace quorvel
