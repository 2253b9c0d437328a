/*
 * Keeps the audit window's site rows, each with a tick and an id drawn from a counter that only
 * grows, so ids are not reused while the table lives. Rows are edited and moved by index, while
 * tickedIds and rowOf work by id, which lets a caller follow a site across a sort. sortBy picks a
 * comparison by column: numbers for the count columns, dateKey for the date, and upper-cased text
 * otherwise.
 */
#include "web/audit/audittable.h"

#include <algorithm>

#include "engine/text/cp1251.h"
#include "web/audit/auditcounts.h"

namespace quorvel {
namespace {

bool isNumericColumn(int column) {
    return column == kTic || column == kPr || column == kYandex || column == kGoogle;
}

// Digits of text[from, from + count) as a number; -1 when one is no digit.
long digitsAt(std::string_view text, size_t from, size_t count) {
    // Keeps the loop from reading past the end when the text is shorter than the span asked for.
    if (from + count > text.size())
        return -1;
    long value = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

long dateKey(std::string_view date) {
    long year = -1, month = -1, day = -1;
    if (date.size() == 10 && date[4] == '-' && date[7] == '-') {
        year = digitsAt(date, 0, 4), month = digitsAt(date, 5, 2), day = digitsAt(date, 8, 2);
    } else if (date.size() == 10 && date[2] == '.' && date[5] == '.') {
        day = digitsAt(date, 0, 2), month = digitsAt(date, 3, 2), year = digitsAt(date, 6, 4);
    }
    if (year < 0 || month < 0 || day < 0)
        return 0;
    // Four year digits and two each for month and day make later dates give larger keys, and both
    // stored forms of the same day give the same key. The key 0 sorts unreadable dates before all
    // others.
    return year * 10000 + month * 100 + day;
}

std::string siteAddressProblem(std::string_view address) {
    if (address.find_first_of("|\r\n") != std::string_view::npos)
        return "Адрес сайта не может содержать «|» и переводы строк.";
    return {};
}

void AuditTable::setSites(const std::vector<SiteRecord>& sites) {
    rows_.clear();
    // Fresh ids here mean an id taken before the reload never matches a new row, so rowOf returns
    // -1 for it.
    for (const SiteRecord& site : sites)
        rows_.push_back({nextId_++, false, site});
}

std::vector<SiteRecord> AuditTable::sites() const {
    std::vector<SiteRecord> sites;
    for (const SiteRow& row : rows_)
        sites.push_back(row.site);
    return sites;
}

int AuditTable::rowOf(int id) const {
    for (int i = 0; i < size(); ++i)
        if (rows_[i].id == id)
            return i;
    return -1;
}

bool AuditTable::addSite(std::string_view address) {
    for (const SiteRow& row : rows_)
        if (row.site.address() == address)
            return false;
    SiteRow row{nextId_++, false, {}};
    row.site.fields[kAddress] = std::string(address);
    rows_.push_back(row);
    return true;
}

void AuditTable::renameSite(int index, std::string_view address) {
    rows_[index].site.fields[kAddress] = std::string(address);
}

void AuditTable::removeSite(int index) {
    rows_.erase(rows_.begin() + index);
}

int AuditTable::swapRows(int a, int b) {
    std::swap(rows_[a], rows_[b]);
    // Both rows lose their ticks. The returned b is where the site from a now sits, and moveUp and
    // moveDown return it as the site's new row.
    rows_[a].ticked = rows_[b].ticked = false;
    return b;
}

int AuditTable::moveUp(int index) {
    return index > 0 ? swapRows(index, index - 1) : index;
}

int AuditTable::moveDown(int index) {
    return index + 1 < size() ? swapRows(index, index + 1) : index;
}

void AuditTable::tickAll() {
    for (SiteRow& row : rows_)
        row.ticked = true;
}

void AuditTable::invertTicks() {
    for (SiteRow& row : rows_)
        row.ticked = !row.ticked;
}

void AuditTable::clearTicks() {
    for (SiteRow& row : rows_)
        row.ticked = false;
}

std::vector<int> AuditTable::tickedIds() const {
    std::vector<int> ids;
    for (const SiteRow& row : rows_)
        if (row.ticked)
            ids.push_back(row.id);
    return ids;
}

void AuditTable::sortBy(int column) {
    // The flag flips whatever the column, so switching to another column continues the alternation
    // rather than starting it over.
    ascending_ = !ascending_;
    auto less = [column](const SiteRow& a, const SiteRow& b) {
        const std::string& x = a.site.fields[column];
        const std::string& y = b.site.fields[column];
        if (isNumericColumn(column))
            return star(x) < star(y);
        if (column == kDate)
            return dateKey(x) < dateKey(y);
        return cp1251::toUpper(x) < cp1251::toUpper(y);
    };
    if (ascending_)
        std::stable_sort(rows_.begin(), rows_.end(), less);
    else
        std::stable_sort(rows_.begin(), rows_.end(),
                         [&less](const SiteRow& a, const SiteRow& b) { return less(b, a); });
}

} // namespace quorvel
