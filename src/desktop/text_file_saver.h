#pragma once

// save_text_file: the system's save dialog, then an atomic write, so an interrupted export never
// leaves half a file where the old one was.

#include <QString>

#include <stdexcept>
#include <string>

namespace gw {

// Carries the system's text ("Permission denied", …).
class TextFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// UTF-8 bytes, replacing any existing file completely. Throws TextFileError.
void writeTextFile(const QString& path, const std::string& contents);

// Asks where to save (the system's default folder, no filters, no title of its own): false
// when the user cancels, true once written. Throws TextFileError.
bool saveTextFileWithDialog(const std::string& defaultName, const std::string& contents);

} // namespace gw
