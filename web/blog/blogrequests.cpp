/*
 * Builds the metaWeblog request bodies and reads their replies into the publisher's types. Each
 * builder starts from login(), which supplies the three leading parameters, and passes the list to
 * xmlRpcCall. read turns a parsed reply into an Outcome whose error is meant for the user, and the
 * remaining functions pick the needed parts out of its value.
 */
#include "web/blog/blogrequests.h"

#include "engine/text/cp1251.h"
#include "web/blog/blogaccount.h"

namespace quorvel::blogrequests {

namespace {

QString fromCodePage(const std::string& bytes) {
    return QString::fromStdString(cp1251::toUtf8(bytes));
}

// blog_id, user name and password: the first three parameters of every
// metaWeblog call. Single blogs ignore the id; 0 is what they have always
// been sent.
QList<XmlRpcValue> login(const BlogAccount& account) {
    // The account's login and password are Windows-1251 bytes, so fromCodePage turns them into
    // Unicode before they are written as XML.
    return {XmlRpcValue::integer(0), XmlRpcValue::string(fromCodePage(account.login)),
            XmlRpcValue::string(fromCodePage(account.password))};
}

} // namespace

QByteArray getCategories(const BlogAccount& account) {
    return xmlRpcCall(QStringLiteral("metaWeblog.getCategories"), login(account));
}

QByteArray newPost(const BlogAccount& account, const BlogPost& post) {
    XmlRpcValue content = XmlRpcValue::structure();
    content.add(QStringLiteral("post_type"), XmlRpcValue::string(QStringLiteral("post")));
    if (!post.tags.isEmpty())
        content.add(QStringLiteral("mt_keywords"),
                    XmlRpcValue::string(post.tags.join(QLatin1Char(','))));
    // Without a chosen category the blog files the post under its default.
    if (!post.category.isEmpty())
        content.add(QStringLiteral("categories"),
                    XmlRpcValue::array({XmlRpcValue::string(post.category)}));
    content.add(QStringLiteral("title"), XmlRpcValue::string(post.title));
    content.add(QStringLiteral("description"), XmlRpcValue::string(post.body));
    QList<XmlRpcValue> params = login(account);
    // The trailing true is the publish flag, so the post goes live at once.
    params << content << XmlRpcValue::boolean(true);
    return xmlRpcCall(QStringLiteral("metaWeblog.newPost"), params);
}

QByteArray getPost(const BlogAccount& account, const QString& postId) {
    QList<XmlRpcValue> params = login(account);
    // getPost takes the post id where the other calls take the blog id, so only the first
    // parameter is replaced and login and password keep their places.
    params[0] = XmlRpcValue::string(postId);
    return xmlRpcCall(QStringLiteral("metaWeblog.getPost"), params);
}

Outcome read(const QByteArray& reply) {
    const XmlRpcReply parsed = parseXmlRpcReply(reply);
    Outcome outcome;
    if (parsed.fault) {
        // A fault without text still gets a message built from its code; for example, code 403
        // gives "код 403".
        const QString text = parsed.faultString.isEmpty()
                                 ? QStringLiteral("код %1").arg(parsed.faultCode)
                                 : parsed.faultString;
        outcome.error = QStringLiteral("Ошибка.\n") + text;
    } else if (!parsed.malformed.isEmpty()) {
        outcome.error =
            QStringLiteral("Ошибка синтаксического анализа ответа сервера: ") + parsed.malformed;
    } else {
        outcome.value = parsed.value;
    }
    return outcome;
}

QStringList categoryNames(const XmlRpcValue& value) {
    QStringList names;
    for (const XmlRpcValue& item : value.items)
        if (const XmlRpcValue* name = item.member(QStringLiteral("categoryName")))
            names << name->text;
    return names;
}

QString postId(const XmlRpcValue& value) {
    // The id may arrive as a string or an int; for an int, text holds its digits, so both are read
    // the same way.
    if (value.kind != XmlRpcValue::Kind::String && value.kind != XmlRpcValue::Kind::Int)
        return {};
    return value.text.trimmed();
}

BlogPost post(const XmlRpcValue& value) {
    const auto text = [&](const char* name) {
        const XmlRpcValue* member = value.member(QString::fromLatin1(name));
        return member ? member->text : QString();
    };
    BlogPost p;
    p.title = text("title");
    p.body = text("description");
    const QString more = text("mt_text_more");
    if (!more.isEmpty())
        p.body += QStringLiteral("<!--more-->") + more;
    p.tags = splitTags(text("mt_keywords"));
    if (const XmlRpcValue* categories = value.member(QStringLiteral("categories")))
        if (!categories->items.isEmpty())
            p.category = categories->items.first().text;
    return p;
}

} // namespace quorvel::blogrequests

namespace quorvel {

QStringList splitTags(const QString& field) {
    QStringList tags;
    // For example, " a, ,b ," gives "a" and "b".
    for (const QString& tag : field.split(QLatin1Char(',')))
        if (!tag.trimmed().isEmpty())
            tags << tag.trimmed();
    return tags;
}

} // namespace quorvel
