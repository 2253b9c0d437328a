#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "web/blog/blogpost.h"
#include "web/blog/xmlrpc.h"

namespace quorvel {

struct BlogAccount;

// The metaWeblog calls of the publisher and the reading of their replies.
// Login and password go in as the account holds them, converted from
// Windows-1251; the texts of the post are Unicode already.
namespace blogrequests {

QByteArray getCategories(const BlogAccount& account);
QByteArray newPost(const BlogAccount& account, const BlogPost& post);
QByteArray getPost(const BlogAccount& account, const QString& postId);

// What a reply says: its value, or the message for the user when it is a
// fault or no XML-RPC at all.
struct Outcome {
    XmlRpcValue value;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
Outcome read(const QByteArray& reply);

// The category names of a getCategories value, in reply order.
QStringList categoryNames(const XmlRpcValue& value);
// The post id of a newPost value; empty when there is none.
QString postId(const XmlRpcValue& value);
// The post of a getPost value.
BlogPost post(const XmlRpcValue& value);

} // namespace blogrequests
} // namespace quorvel
