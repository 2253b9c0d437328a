#include "engine/base/basefile.h"

#include "engine/base/synonymbase.h"
#include "engine/util/tempfile.h"

namespace quorvel {

std::string BaseFolder::pathOf(const std::string& name) const {
    if (folder_.empty() || folder_.back() == '/')
        return folder_ + name;
    return folder_ + "/" + name;
}

IoError BaseFolder::load(SynonymBase& base) const {
    const std::string path = pathOf(base.name());
    if (IoError e = touchFile(path); e.failed())
        return e;
    std::string bytes;
    if (IoError e = readFile(path, bytes); e.failed())
        return e;
    base.adoptBytes(std::move(bytes));
    // What a write-back killed midway left beside the base goes now.
    removeStaleTemporaries(followLinks(path));
    return {};
}

IoError BaseFolder::writeBack(const SynonymBase& base) const {
    return writeFileAtomically(pathOf(base.name()),
                               [&base](const std::function<bool(std::string_view)>& write) {
                                   return base.writeBytes(write);
                               });
}

IoError BaseFolder::switchTo(SynonymBase& base, const std::string& newName) const {
    if (base.isModified()) {
        if (IoError e = writeBack(base); e.failed())
            return e;
    }
    base.setModified(false);

    // Read the new file before touching the loaded base, so that a failure
    // leaves the old base active.
    const std::string path = pathOf(newName);
    if (IoError e = touchFile(path); e.failed())
        return e;
    std::string bytes;
    if (IoError e = readFile(path, bytes); e.failed())
        return e;
    base.setName(newName);
    base.adoptBytes(std::move(bytes));
    return {};
}

} // namespace quorvel
