/*
 * Asks for a destination, then writes the text to a temporary file that takes the target's place
 * on commit.
 */
#include "desktop/text_file_saver.h"

#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace gw {

void writeTextFile(const QString& path, const std::string& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw TextFileError(file.errorString().toStdString());
    }
    const auto size = static_cast<qint64>(contents.size());
    // A short write skips the commit, and a QSaveFile destroyed uncommitted discards its temporary
    // file, so the old file stays.
    if (file.write(contents.data(), size) != size || !file.commit()) {
        throw TextFileError(file.errorString().toStdString());
    }
}

bool saveTextFileWithDialog(const std::string& defaultName, const std::string& contents) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QUrl chosen = QFileDialog::getSaveFileUrl(
        nullptr, QString(),
        QUrl::fromLocalFile(QDir(folder).filePath(QString::fromStdString(defaultName))));
    if (chosen.isEmpty()) {
        return false;
    }
    // The dialog can return a remote URL, for which toLocalFile() would give an empty path.
    if (!chosen.isLocalFile()) {
        throw TextFileError("Not a local file: " + chosen.toString().toStdString());
    }
    writeTextFile(chosen.toLocalFile(), contents);
    return true;
}

} // namespace gw
