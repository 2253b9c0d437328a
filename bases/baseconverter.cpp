/*
 * Turns a foreign dictionary into pairs of the synonym base: convertAndMerge checks the request
 * and reads the file, then hands its bytes to convertBytes, which does the work. Each line is cut
 * at the first separator into a head word and a rest, and the rest is cut into items. Each item
 * that passes startsAcceptably and is not yet indexed becomes a pair through otborchik and
 * splitJoinedLine. One PairIndex, built over the whole base, answers every repeat test and learns
 * each appended pair at once. ConversionResult::message turns the outcome into the final text.
 */
#include "bases/baseconverter.h"

#include "bases/messages.h"
#include "bases/pairedits.h"
#include "bases/pairindex.h"
#include "bases/progresspump.h"
#include "engine/base/synonymbase.h"
#include "engine/lists/endings.h"
#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

constexpr char kSmallYo = '\xB8'; // ё
constexpr char kSmallYe = '\xE5'; // е

// A side is taken only when it starts with a digit, a Latin letter or a
// letter А-я (codes above 191); "-", quotes, Ё and ё are refused.
bool startsAcceptably(std::string_view s) {
    // An empty side, such as the piece after a trailing item separator, is refused here.
    if (s.empty())
        return false;
    const auto c = static_cast<unsigned char>(s.front());
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c > 191;
}

// First letter lowered, every small ё turned into е.
void normalize(std::string& s) {
    // Only the first byte goes through toLower; the rest keep their case, while the ё replacement
    // below covers every position.
    if (!s.empty())
        s.front() = static_cast<char>(cp1251::toLower(static_cast<unsigned char>(s.front())));
    for (char& c : s)
        if (c == kSmallYo)
            c = kSmallYe;
}

// Calls f(item) for every piece of rest between separators, the last piece
// after the last separator included; an empty rest has no items.
template <typename F> void forEachItem(std::string_view rest, std::string_view sep, F&& f) {
    if (rest.empty())
        return;
    size_t start = 0;
    for (;;) {
        // The separator may be several bytes long: with sep ", " the rest "a, b, " gives "a", "b"
        // and an empty last piece.
        const size_t at = rest.find(sep, start);
        if (at == std::string_view::npos) {
            f(rest.substr(start));
            return;
        }
        f(rest.substr(start, at - start));
        start = at + sep.size();
    }
}

} // namespace

std::string ConversionResult::message() const {
    switch (status) {
    case Status::Converted:
        // Counts are synonyms, two per pair, so 3 added pairs read as 6.
        return basemsg::convertDone(addedPairs * 2);
    case Status::NeedsFirstSeparator:
        return basemsg::convertNeedsFirstSeparator();
    default:
        return {};
    }
}

ConversionResult convertAndMerge(SynonymBase& base, const ConversionRequest& request,
                                 EngineHost& host) {
    ConversionResult result;
    if (request.path.empty()) {
        result.status = ConversionResult::Status::NoFile;
        return result;
    }
    // Checked before the file is read, so a missing separator is reported without opening the
    // file.
    if (request.firstSeparator.empty()) {
        result.status = ConversionResult::Status::NeedsFirstSeparator;
        return result;
    }
    std::string bytes;
    if (IoError e = readFile(request.path, bytes); e.failed()) {
        result.status = ConversionResult::Status::Failed;
        result.error = e;
        return result;
    }
    return convertBytes(base, bytes, request, host);
}

ConversionResult convertBytes(SynonymBase& base, std::string_view bytes,
                              const ConversionRequest& request, EngineHost& host) {
    ConversionResult result;
    // Checked again because convertBytes can be called on its own.
    if (request.firstSeparator.empty()) {
        result.status = ConversionResult::Status::NeedsFirstSeparator;
        return result;
    }
    // The base is flagged as modified before the empty check, so even a file without lines leaves
    // it flagged.
    base.setModified(true);
    size_t lines = 0;
    // A first pass counts the lines to give the progress pump its total.
    forEachLine(bytes, [&lines](std::string_view) { ++lines; });
    if (lines == 0) {
        result.status = ConversionResult::Status::EmptyFile;
        return result;
    }

    const std::string_view firstSep = request.firstSeparator;
    const std::string_view itemSep =
        request.secondSeparator.empty() ? firstSep : std::string_view(request.secondSeparator);
    const size_t countBefore = base.count();
    std::string head;
    // The lambda holds head by reference, so each caption shows the head word of the line at hand.
    ProgressPump progress(host, static_cast<long long>(lines), [&] {
        if (request.onCaption)
            request.onCaption(basemsg::convertProcessing(head));
    });
    PairIndex index(base);
    // Every existing entry is indexed before the loop, so repeats against the old base are found
    // without a scan.
    index.addAll();
    long long handled = 0;
    std::string item;
    BaseEntry pair;

    forEachLine(bytes, [&](std::string_view line) {
        const size_t at = line.find(firstSep);
        // A line without the first separator adds nothing and takes no progress step.
        if (at == std::string_view::npos)
            return;
        head.assign(line.substr(0, at));
        bool headNormalized = false;
        forEachItem(line.substr(at + firstSep.size()), itemSep, [&](std::string_view raw) {
            // This first test uses the item as the file spells it; the second test below catches
            // the same pair after normalizing.
            if (index.contains(head, raw) || !startsAcceptably(head) || !startsAcceptably(raw))
                return;
            // The head is normalized once per line, when its first item passes; later items of the
            // line are then tested against the normalized head.
            if (!headNormalized) {
                normalize(head);
                headNormalized = true;
            }
            item.assign(raw);
            normalize(item);
            splitJoinedLine(otborchik(head, item, base.name()), pair);
            // The same pair may come again under another spelling (a
            // capital letter, ё) or as the reverse entry of the dictionary.
            if (index.contains(pair.left, pair.right, pair.sep))
                return;
            base.append(pair);
            // Indexing the new pair at once lets a repeat later in the same file be caught too.
            index.add(base.count() - 1);
        });
        progress.step(++handled);
    });
    progress.finish();
    // Taken from the count, so items refused by either test are not counted.
    result.addedPairs = base.count() - countBefore;
    return result;
}

} // namespace quorvel
