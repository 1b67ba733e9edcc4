// Loading the document writer: only from its folder, by absolute path.
#include "ExportFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <unistd.h>

namespace {

using DocWriterLoader = ExportFixture;

TEST_F(DocWriterLoader, TheModuleIsNotLookedForInTheCurrentFolder)
{
    // The current folder holds a module, the module's folder none.
    QTemporaryDir current, empty;
    // A working module lies in the current folder, so a lookup that fell back to it would succeed
    // and set the handle.
    ASSERT_TRUE(QFile::copy(DocWriterModulePath(), QDir(current.path()).filePath(kDocWriterModuleName)));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    UseDocWriterFolder(empty.path());
    LoadDocWriterLibrary();
    // Put back before the checks, because the temporary folder is deleted when the test ends.
    QDir::setCurrent(before);

    EXPECT_EQ(g_hDocWriterLibrary, nullptr);
    ASSERT_EQ(m_prompt.Messages().size(), 1);
    EXPECT_TRUE(m_prompt.Messages()[0].text.contains(QDir::toNativeSeparators(empty.path())));
}

TEST_F(DocWriterLoader, LoadsOnceAndLooksUpOnlyTheNamesOfItsTable)
{
    LoadDocWriterLibrary();
    void* const loaded = g_hDocWriterLibrary;
    ASSERT_NE(loaded, nullptr);
    LoadDocWriterLibrary();
    EXPECT_EQ(g_hDocWriterLibrary, loaded);

    EXPECT_EQ(GetDocWriterProc("PwDocBegin", loaded), reinterpret_cast<void*>(g_pfnPwDocBegin));
    EXPECT_TRUE(m_prompt.Messages().isEmpty());
    // One name is longer and the next differs only in case: a lookup must match the whole name
    // exactly. Each miss shows one message, while the successful lookup above shows none.
    EXPECT_EQ(GetDocWriterProc("PwDocBeginAll", loaded), nullptr);
    EXPECT_EQ(GetDocWriterProc("pwdocbegin", loaded), nullptr);
    ASSERT_EQ(m_prompt.Messages().size(), 2);
    EXPECT_TRUE(m_prompt.Messages()[0].text.contains("PwDocBeginAll"));
}

} // namespace
