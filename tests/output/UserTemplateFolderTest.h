#pragma once

#include "output/TemplateFolder.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QString>

#include <gtest/gtest.h>

// A clean user template folder of its own for each test (tests run in
// parallel processes): the folder follows the application's name, which
// takes the prefix and the test's name for the test's life.
class UserTemplateFolderTest : public ::testing::Test {
protected:
    explicit UserTemplateFolderTest(const char* prefix) : m_prefix(QString::fromLatin1(prefix)) {}

    void SetUp() override
    {
        m_savedName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(
            m_prefix + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        QDir(UserTemplateFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(UserTemplateFolder()));
    }
    void TearDown() override
    {
        QDir(UserTemplateFolder()).removeRecursively();
        QCoreApplication::setApplicationName(m_savedName);
    }

private:
    QString m_prefix;
    QString m_savedName;
};
