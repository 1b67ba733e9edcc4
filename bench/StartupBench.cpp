// Start to idle: the program started in a process of its own until its
// window with a new card is shown and no event is waiting, against an empty
// window of the toolkit started the same way. Each run is a new process
// (this program again, told what to start), so library loading, fonts and
// the first painting count as a user's start counts them.
#include "app/CardApp.h"
#include "platform/ui/VisualLook.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace {

std::string g_self;

// Waits until the started window has painted and nothing is left to do,
// then tells the benchmark (on the descriptor in PW_IDLE_FD); the time the
// process takes to end is not counted.
void RunToIdle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents(QEventLoop::AllEvents);
    if (const char* fd = getenv("PW_IDLE_FD")) {
        const char idle = 1;
        if (write(std::atoi(fd), &idle, 1) != 1) std::exit(2);
    }
}

int ChildProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    CVisualLook::Apply();
    CCardApp theApp;
    if (!theApp.InitInstance({})) return 1;
    RunToIdle();
    return 0;
}

int ChildEmptyWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    RunToIdle();
    return 0;
}

void Spawn(benchmark::State& state, const char* what)
{
    QTemporaryDir settings;
    setenv("XDG_CONFIG_HOME", QDir(settings.path()).absolutePath().toLocal8Bit().constData(), 1);
    for (auto _ : state) {
        int idle[2];
        if (pipe(idle) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        setenv("PW_IDLE_FD", std::to_string(idle[1]).c_str(), 1);
        char* args[] = {g_self.data(), const_cast<char*>(what), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, g_self.c_str(), nullptr, nullptr, args, environ) != 0) {
            state.SkipWithError("cannot start");
            break;
        }
        close(idle[1]);
        char byte = 0;
        const bool reached = read(idle[0], &byte, 1) == 1;
        state.PauseTiming();
        close(idle[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        state.ResumeTiming();
        if (!reached) {
            state.SkipWithError("the started program did not reach idle");
            break;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the started program failed");
            break;
        }
    }
}

void BM_StartToIdle(benchmark::State& state)
{
    Spawn(state, "--start-program");
}
BENCHMARK(BM_StartToIdle)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EmptyWindowToIdle(benchmark::State& state)
{
    Spawn(state, "--start-empty-window");
}
BENCHMARK(BM_EmptyWindowToIdle)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 1 && std::strcmp(argv[1], "--start-program") == 0) return ChildProgram(1, argv);
    if (argc > 1 && std::strcmp(argv[1], "--start-empty-window") == 0) return ChildEmptyWindow(1, argv);
    g_self = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
