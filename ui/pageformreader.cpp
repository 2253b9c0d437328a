#include "ui/pageformreader.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <memory>

#include "shell/qt/qtext.h"
#include "ui/offthread.h"

namespace quorvel {
namespace {

constexpr int kAnswerTimeoutMs = 30000;

// The answer is one JSON string, [name, value, source] per element (source
// null for a text field): a single string crosses from the page far faster
// than a list of a hundred thousand objects. A page shown in slices puts a
// slice's number in place of the elements of a slice it has not built.
const char* const kReadFormScript = R"JS(
(function () {
    var form = document.forms[0];
    if (!form) return null;
    var out = [];
    function read(e) {
        var source = null;
        if (e.tagName === "SELECT") {
            var n = e.options.length;
            source = n >= 2 ? e.options[n - 2].value : "";
        }
        out.push([e.name, e.value, source]);
    }
    var slices = form.querySelectorAll("div.quorvel-slice");
    if (slices.length === 0) {
        Array.prototype.forEach.call(form.elements, read);
    } else {
        slices.forEach(function (slice) {
            if (slice.dataset.built)
                slice.querySelectorAll("input,select").forEach(read);
            else
                out.push(Number(slice.dataset.k));
        });
    }
    return JSON.stringify(out);
})()
)JS";

// The answer turned into elements; runs off the window's thread.
std::optional<std::vector<PageElement>> parseAnswer(const QString& answer,
                                                    const UnbuiltSlice& unbuilt) {
    const QJsonArray items = QJsonDocument::fromJson(answer.toUtf8()).array();
    std::vector<PageElement> elements;
    elements.reserve(static_cast<size_t>(items.size()));
    for (const QJsonValue& v : items) {
        if (v.isDouble()) {
            const auto slice = unbuilt ? unbuilt(static_cast<size_t>(v.toInteger())) : std::nullopt;
            if (!slice)
                return std::nullopt;
            elements.insert(elements.end(), slice->begin(), slice->end());
            continue;
        }
        const QJsonArray item = v.toArray();
        PageElement e;
        e.name = toCp1251(item.at(0).toString());
        e.value = toCarriedText(item.at(1).toString());
        e.isList = !item.at(2).isNull();
        e.sourceChoice = toCarriedText(item.at(2).toString());
        elements.push_back(std::move(e));
    }
    return elements;
}

} // namespace

std::optional<std::vector<PageElement>> readPageForm(QWebEnginePage* page,
                                                     const UnbuiltSlice& unbuilt) {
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
    // A long page's answer takes the window's thread too long to read.
    return runOffThread([text = answer.toString(), unbuilt] { return parseAnswer(text, unbuilt); });
}

} // namespace quorvel
