/*
 * Checks that writeTextFile replaces the whole content of a file and reports failure by throwing
 * TextFileError. The first test reads back non-ASCII text, a shorter text and an empty one; the
 * second tries a folder without write permission and a folder that does not exist.
 */
#include "desktop/text_file_saver.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gw {
namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(TextFileSaver, WritesAndReplacesWholeFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("gladwhirl-export-2024-03-12.json"));

    writeTextFile(path, "{\"a\": \"Café ☕\", \"long\": \"xxxxxxxxxxxxxxxx\"}");
    EXPECT_EQ(readAll(path), QByteArray("{\"a\": \"Café ☕\", \"long\": \"xxxxxxxxxxxxxxxx\"}"));

    // A shorter text leaves no tail of the longer one.
    writeTextFile(path, "{}");
    EXPECT_EQ(readAll(path), QByteArray("{}"));

    writeTextFile(path, "");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(readAll(path), QByteArray());
}

TEST(TextFileSaver, UnwritableFolderFailsWithTheSystemTextAndCreatesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    // Without the write bit no file can be created inside; the execute bit stays so that paths in
    // the folder can still be looked up.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString path = QDir(locked).filePath(QStringLiteral("export.csv"));

    // Root is not bound by permission bits, so for root the folder stays writable and this part is
    // skipped.
    const bool runsAsRoot = QFileInfo(locked).isWritable();
    if (!runsAsRoot) {
        try {
            writeTextFile(path, "date,minutes\n");
            ADD_FAILURE() << "no error for an unwritable folder";
        } catch (const TextFileError& error) {
            EXPECT_FALSE(std::string(error.what()).empty());
        }
        EXPECT_FALSE(QFile::exists(path));
    }
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A folder that does not exist fails the same way, whoever runs the test.
    EXPECT_THROW(writeTextFile(dir.filePath(QStringLiteral("gone/export.csv")), "x"),
                 TextFileError);
}

} // namespace
} // namespace gw
