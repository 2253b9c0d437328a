#pragma once

#include <string>
#include <vector>

namespace quorvel {

// The file the generator leaves in every site it writes, so that a later run
// knows the folder holds nothing but an earlier site.
inline constexpr const char* kSiteMarkerFile = ".quorvel-site";

// Folders a site must never be written over, with their names for messages
// (UTF-8).
struct ProtectedFolder {
    std::string path;
    std::string label;
    // Also refuse folders inside it (the text and template folders: a site
    // there would be read back as texts or copied as a template).
    bool insideToo;
};

// What the output folder is like before a run.
enum class OutputFolderState {
    Missing, // will be created
    Empty,   // may be used
    OwnSite, // holds the marker of an earlier site: may be replaced
    Foreign, // holds other files: replace only when the user agrees
    Refused, // never written: see the reason
};

struct OutputFolderCheck {
    OutputFolderState state;
    std::string reason; // UTF-8, for Refused and Foreign
};

// Looks at the output folder without changing anything. Refused: an empty
// path, the root folder, a symbolic link or a file, a protected folder or any
// folder holding one, or a folder inside one that is protected insideToo.
OutputFolderCheck checkOutputFolder(const std::string& folder,
                                    const std::vector<ProtectedFolder>& guarded);

// A fresh folder beside the output folder where a run writes the whole site;
// commit() then swaps it in for the output folder in one step (the old one
// goes away after). Until then the old site stays as it was, and a staging
// folder that is never committed is removed with the object. Removal never
// follows symbolic links and no permission is changed.
class SiteStaging {
  public:
    SiteStaging() = default;
    ~SiteStaging();
    SiteStaging(const SiteStaging&) = delete;
    SiteStaging& operator=(const SiteStaging&) = delete;

    // Creates the staging folder with the old output folder's access mode (or
    // the usual one for a new folder). An error message (UTF-8) on failure.
    bool open(const std::string& outputFolder, std::string& error);
    const std::string& path() const { return staging_; }

    bool commit(std::string& error);

  private:
    std::string output_;
    std::string staging_;
};

} // namespace quorvel
