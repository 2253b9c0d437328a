#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "web/blog/blogaccount.h"
#include "web/blog/blogpost.h"

namespace quorvel {

class HttpCall;
class HttpClient;
struct HttpResult;

// Talks to a blog's XML-RPC endpoint: lists its categories, publishes a
// post, reads one back, never blocking. One request at a time: each ends in
// exactly one signal — its result, or failed() with the message for the user
// (the server's fault text, the HTTP client's error, or a reply that is no
// XML-RPC) — unless a newer request replaces it first.
class BlogPublisher : public QObject {
    Q_OBJECT
  public:
    explicit BlogPublisher(HttpClient& client, QObject* parent = nullptr);

    // How long one request may take.
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }

    // wpkat: asks for the blog's categories (metaWeblog.getCategories).
    void wpkat(const BlogAccount& account);
    // newPostwp: publishes the post at once (metaWeblog.newPost).
    void newPostwp(const BlogAccount& account, const BlogPost& post);
    void fetchPost(const BlogAccount& account, const QString& postId);

    bool busy() const { return !call_.isNull(); }
    // Stops the request under way; it ends in failed().
    void cancel();

  signals:
    void categoriesArrived(const QStringList& names);
    void published(const QString& postId);
    void postArrived(const quorvel::BlogPost& post);
    void failed(const QString& message);

  private:
    enum class Job { Categories, Publish, ReadPost };
    void send(const BlogAccount& account, const QByteArray& body, Job job);
    void finished(const HttpResult& result, Job job);

    HttpClient& client_;
    QPointer<HttpCall> call_;
    int timeoutMs_ = 30000;
};

} // namespace quorvel
