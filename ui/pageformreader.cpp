#include "ui/pageformreader.h"

#include <QEventLoop>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <memory>

#include "shell/qt/qtext.h"

namespace quorvel {
namespace {

constexpr int kAnswerTimeoutMs = 30000;

const char* const kReadFormScript = R"JS(
(function () {
    var form = document.forms[0];
    if (!form) return null;
    var out = [];
    for (var i = 0; i < form.elements.length; ++i) {
        var e = form.elements[i];
        var item = { name: e.name, value: e.value, list: false, source: "" };
        if (e.tagName === "SELECT") {
            item.list = true;
            var n = e.options.length;
            if (n >= 2) item.source = e.options[n - 2].value;
        }
        out.push(item);
    }
    return out;
})()
)JS";

} // namespace

std::optional<std::vector<PageElement>> readPageForm(QWebEnginePage* page) {
    // The answer may come after we stopped waiting; it then finds no loop.
    struct Pending {
        QVariant answer;
        bool answered = false;
        QEventLoop* loop = nullptr;
    };
    auto pending = std::make_shared<Pending>();
    QEventLoop loop;
    pending->loop = &loop;
    page->runJavaScript(QString::fromLatin1(kReadFormScript), [pending](const QVariant& result) {
        pending->answer = result;
        pending->answered = true;
        if (pending->loop)
            pending->loop->quit();
    });
    QTimer::singleShot(kAnswerTimeoutMs, &loop, &QEventLoop::quit);
    if (!pending->answered)
        loop.exec();
    pending->loop = nullptr;
    const QVariant answer = pending->answer;
    if (!pending->answered || answer.isNull() || !answer.isValid())
        return std::nullopt;

    std::vector<PageElement> elements;
    for (const QVariant& v : answer.toList()) {
        const QVariantMap m = v.toMap();
        PageElement e;
        e.name = toCp1251(m.value(QStringLiteral("name")).toString());
        e.value = toCarriedText(m.value(QStringLiteral("value")).toString());
        e.isList = m.value(QStringLiteral("list")).toBool();
        e.sourceChoice = toCarriedText(m.value(QStringLiteral("source")).toString());
        elements.push_back(std::move(e));
    }
    return elements;
}

} // namespace quorvel
