#pragma once

#include <QString>
#include <functional>

namespace quorvel {

// Word-processor documents through LibreOffice in headless mode: ".doc" and
// ".rtf" to plain text and back, and handing a text over to Writer. Every
// call reports failures in a sentence the user can act on.
class OfficeConverter {
  public:
    // Called about ten times a second while LibreOffice works; returning
    // false stops the conversion. The window keeps itself alive here.
    using KeepWaiting = std::function<bool()>;

    // The LibreOffice program, or an empty string when none is installed.
    static QString program();
    static bool isAvailable() { return !program().isEmpty(); }
    static QString notInstalledMessage();
    static QString cancelledMessage();

    // Reads a ".doc" or ".rtf" file as plain text.
    static bool readText(const QString& file, QString& text, QString& error,
                         const KeepWaiting& keepWaiting = {});
    // Writes text into a ".doc" or ".rtf" file, replacing it.
    static bool writeText(const QString& file, const QString& text, QString& error,
                          const KeepWaiting& keepWaiting = {});
    // Opens the text in a new Writer document for checking.
    static bool openInWriter(const QString& text, QString& error);
    // The file openInWriter hands over: a fresh one under the temporary
    // folder, readable by the owner only. Empty on failure.
    static QString saveTextForWriter(const QString& text, QString& error);
};

} // namespace quorvel
