// Start to idle: the program started in a process of its own until its
// window with a new card is shown and no event is waiting, against an empty
// window of the toolkit and a window of the toolkit's own bars and pages
// like the program's, started the same way: off screen, or on a display when
// QT_QPA_PLATFORM says so. Each run is a new process (this program again,
// told what to start), so library loading, fonts and the first painting
// count as a user's start counts them.
#include "app/CardApp.h"
#include "platform/ui/VisualLook.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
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

bool ShownWindowsExposed()
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && !window->isExposed()) return false;
    return true;
}

// Waits until the started window has been exposed and painted and nothing is
// left to do, then tells the benchmark (on the descriptor in PW_IDLE_FD); the
// time the process takes to end is not counted. Off screen a window is
// exposed when shown; on a display (QT_QPA_PLATFORM=xcb) when the server
// says so, which comes in its own time.
void RunToIdle()
{
    QTimer wake;
    wake.start(50);
    while (!ShownWindowsExposed())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wake.stop();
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

// The toolkit alone building a window with the program's bars: a menu bar,
// four toolbars of 58 buttons with pictures, a status bar with its panes, a
// docked page of properties and a document window with a scrolled white page.
int ChildSameBars(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    // The size the program's frame takes on a first start.
    window.resize(QGuiApplication::primaryScreen()->availableGeometry().size() * 14 / 15);
    const char* menus[] = {"&File",    "&Edit",  "&View",   "&Insert", "F&ormat",
                           "&Arrange", "&Tools", "&Window", "&Help"};
    for (const char* title : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 10; ++i)
            menu->addAction(QStringLiteral("Command %1\tCtrl+%1").arg(i));
    }
    const int buttons[] = {13, 11, 9, 25};
    const Qt::ToolBarArea areas[] = {Qt::TopToolBarArea, Qt::LeftToolBarArea, Qt::LeftToolBarArea,
                                     Qt::BottomToolBarArea};
    for (int b = 0; b < 4; ++b) {
        auto* bar = new QToolBar(QStringLiteral("Bar %1").arg(b));
        bar->setIconSize(QSize(24, 24));
        window.addToolBar(areas[b], bar);
        for (int i = 0; i < buttons[b]; ++i) {
            QPixmap picture(24, 24);
            picture.fill(QColor::fromHsv((i * 37) % 360, 160, 200));
            QAction* action = bar->addAction(QIcon(picture), QStringLiteral("Command %1").arg(i));
            action->setEnabled(i % 3 != 0);
            if (i % 5 == 4) bar->addSeparator();
        }
    }
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    for (int width : {110, 80, 80, 36, 36}) {
        auto* pane = new QLabel;
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setMinimumWidth(width);
        window.statusBar()->addPermanentWidget(pane);
    }
    auto* dock = new QDockWidget(QStringLiteral("Properties"));
    auto* tabs = new QTabWidget;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QLabel(QStringLiteral("No element selected"));
    auto* text =
        new QLabel(QStringLiteral("Click one element on the card to see and change its properties here."));
    text->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addStretch();
    tabs->addTab(page, QStringLiteral("Properties"));
    dock->setWidget(tabs);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    auto* document = new QWidget;
    auto* documentLayout = new QHBoxLayout(document);
    auto* panels = new QListWidget;
    panels->addItems({QStringLiteral("Front"), QStringLiteral("Inside left"), QStringLiteral("Inside right"),
                      QStringLiteral("Back")});
    panels->setMaximumWidth(90);
    auto* scroller = new QScrollArea;
    auto* sheet = new QWidget;
    sheet->setAutoFillBackground(true);
    sheet->setPalette(QPalette(Qt::white));
    sheet->resize(1000, 1300);
    scroller->setWidget(sheet);
    documentLayout->addWidget(panels);
    documentLayout->addWidget(scroller);
    area->addSubWindow(document)->showMaximized();
    window.show();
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

void BM_SameBarsToIdle(benchmark::State& state)
{
    Spawn(state, "--start-same-bars");
}
BENCHMARK(BM_SameBarsToIdle)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    if (argc > 1 && std::strcmp(argv[1], "--start-same-bars") == 0) return ChildSameBars(1, argv);
    if (argc > 1 && std::strcmp(argv[1], "--start-empty-window") == 0) return ChildEmptyWindow(1, argv);
    g_self = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
