// A bare Qt Widgets window of the splash's size and kind, and nothing else:
// what startup.sh measures the editor's start against.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    QWidget Window(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    Window.setFixedSize(300, 200);
    Window.show();
    return QApplication::exec();
}
