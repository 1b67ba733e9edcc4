#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plaitwork Box"));
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Quorvane Quillimo Plaitwork Box "));
    frame.resize(1024, 700);
    frame.show();
    return app.exec();
}
