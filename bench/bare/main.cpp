// The least a Qt program can do to show a window with a word in it.

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QLabel window("Bare");
    window.resize(1000, 720);
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
