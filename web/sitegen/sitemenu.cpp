#include "web/sitegen/sitemenu.h"

#include "engine/text/cp1251.h"
#include "engine/text/htmlescape.h"

namespace quorvel {

std::string SiteMenu::item(const std::string& stem, const std::string& text) const {
    return fragments_.itemStart + htmlEscaped(stem + extension_) + fragments_.between +
           htmlEscaped(text) + fragments_.itemEnd + "\r";
}

std::string SiteMenu::homeItem() const {
    return item("index", w1251("Главная"));
}

// A blank item between the categories and the articles: a link to the page
// itself with a non-breaking space as text, so that the fragments close
// every tag they open.
std::string SiteMenu::spacer() const {
    return fragments_.itemStart + "#" + fragments_.between + "&nbsp;" + fragments_.itemEnd + "\r";
}

std::string SiteMenu::wrap(const std::string& items) const {
    return fragments_.head + "\r" + items + fragments_.foot + "\r";
}

std::string SiteMenu::mainMenu(const SiteSource& source) const {
    std::string items;
    for (const Category& c : source.categories)
        items += item(c.stem, c.name);
    items += spacer() + spacer();
    for (const Article& a : source.rootArticles)
        items += item(a.stem, a.title);
    return wrap(items);
}

std::string SiteMenu::categoryMenu(const Category& category) const {
    std::string items = homeItem();
    for (const Article& a : category.articles)
        items += item(a.stem, a.title);
    return wrap(items);
}

std::string SiteMenu::categoryArticleMenu(const Category& category) const {
    return wrap(homeItem() + item(category.stem, category.name));
}

std::string SiteMenu::shortMenu() const {
    return wrap(homeItem());
}

} // namespace quorvel
