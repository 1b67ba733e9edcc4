// Test entry point: a Qt application on the offscreen platform with its
// settings and data folders inside the build tree, then GoogleTest.
#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#ifdef PW_TEST_WIDGETS
#include <QtWidgets/QApplication>
using TestApplication = QApplication;
#else
#include <QtGui/QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#if defined(__SANITIZE_ADDRESS__)
// The leak checker walks every thread's dynamic TLS at exit; the ranges it
// records for blocks of libraries loaded at run time (image plugins, the
// document writer) are bogus in this toolchain's runtime, and the walk then
// crashes after every test has passed. Not tracking them keeps the leak check.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv)
{
    // Every test program of a build tree keeps its folders there, whether
    // CTest or a developer runs it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const QByteArray home = PW_TEST_HOME;
    // The settings are each process's own: CTest runs the tests of one
    // program side by side, and one test's clean-up of a shared settings
    // file removed what another had just written.
    const QByteArray config = home + "/config/" + QByteArray::number(qint64(getpid()));
    setenv("XDG_CONFIG_HOME", config.constData(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").constData(), 1);
    setenv("XDG_CACHE_HOME", (home + "/cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", (home + "/runtime").constData(), 1);

    ::testing::InitGoogleMock(&argc, argv);
    TestApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    QDir(QString::fromLocal8Bit(config)).removeRecursively();
    return result;
}
