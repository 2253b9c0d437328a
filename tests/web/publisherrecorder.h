#pragma once

#include <QStringList>

#include "tests/support/qtapp.h"
#include "web/blog/blogpublisher.h"

namespace quorvel::test {

// Keeps what a publisher reported, and waits for its next report.
struct PublisherRecorder {
    explicit PublisherRecorder(BlogPublisher& publisher) {
        QObject::connect(&publisher, &BlogPublisher::categoriesArrived,
                         [this](const QStringList& names) {
                             categories = names;
                             ++reports;
                         });
        QObject::connect(&publisher, &BlogPublisher::published, [this](const QString& id) {
            postIds << id;
            ++reports;
        });
        QObject::connect(&publisher, &BlogPublisher::postArrived, [this](const BlogPost& p) {
            post = p;
            ++reports;
        });
        QObject::connect(&publisher, &BlogPublisher::failed, [this](const QString& message) {
            failures << message;
            ++reports;
        });
    }

    // Runs the event loop until one more report came; false when none did.
    bool next() {
        const int before = reports;
        return spinUntil([&] { return reports > before; }, 60000);
    }

    int reports = 0;
    QStringList categories, postIds, failures;
    BlogPost post;
};

} // namespace quorvel::test
