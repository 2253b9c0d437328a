#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "web/audit/sitefile.h"

namespace quorvel {

// One row of the audit table: a site, its tick, and an id that stays with
// the site whatever the rows' order, so a running audit finds its row after
// the user has sorted the table.
struct SiteRow {
    int id = 0;
    bool ticked = false;
    SiteRecord site;
};

// The sites of the active group as the audit window shows them: adding,
// renaming, removing and moving sites, ticks, and sorting by a column.
class AuditTable {
  public:
    // Replaces the rows with the sites, all unticked.
    void setSites(const std::vector<SiteRecord>& sites);
    std::vector<SiteRecord> sites() const;

    int size() const { return static_cast<int>(rows_.size()); }
    const SiteRow& row(int index) const { return rows_[index]; }
    SiteRow& row(int index) { return rows_[index]; }
    // The row holding the site with that id; -1 when it is gone.
    int rowOf(int id) const;

    // Appends an unticked site with empty values, unless a row has exactly
    // that address (case counts); false when it was there.
    bool addSite(std::string_view address);
    void renameSite(int index, std::string_view address);
    void removeSite(int index);
    // Swaps the row with the one above (below), both unticked; the row the
    // site is in afterwards (the same one at the top or the bottom).
    int moveUp(int index);
    int moveDown(int index);

    void tickAll();
    void invertTicks();
    void clearTicks();
    // The ids of the ticked rows, in table order.
    std::vector<int> tickedIds() const;

    // Sorts by a column (SiteField); the direction flips at every call, the
    // first being descending. Equal rows keep their order.
    void sortBy(int column);

  private:
    int swapRows(int a, int b);

    std::vector<SiteRow> rows_;
    int nextId_ = 1;
    bool ascending_ = true; // flipped before each sort
};

// Why a typed site address cannot be stored (UTF-8), or empty when it can:
// the site file cannot hold "|" or a line break.
std::string siteAddressProblem(std::string_view address);

// A stored date as a number that sorts like the date (YYYYMMDD): the stored
// ISO form, or the day-first form of older files; 0 when it is neither.
long dateKey(std::string_view date);

} // namespace quorvel
